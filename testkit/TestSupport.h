#pragma once
// Helpers for tests, each part in a file of its own: the desktop's answers
// (message boxes, dialogs, addresses, folders opened), scratch folders, the
// writer's input, menu picking.
#include "testkit/DesktopAnswers.h"
#include "platform/testing/InputEvents.h"
#include "testkit/MenuPicking.h"
#include "testkit/ScratchFolders.h"
