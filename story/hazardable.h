#pragma once
// What the random-idea dialog hands a drawn card to: the story document. It
// is called once, after the dialog has closed and the canvas is restored,
// with the chosen bank's view number and field tag, the card drawn and the
// bank's labels card (null for a bank without labels).
#include <cstdint>
#include <string>

#include "story/hazCard.h"

class hazardable {
public:
    virtual ~hazardable() = default;
    virtual void hazardHasHappened(int32_t viewNo, const std::string& fieldTag,
                                   const hazCardRef& picked, const hazCardRef& fields) = 0;
};
