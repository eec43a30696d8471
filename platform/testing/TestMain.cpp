// main() of every test executable: a headless application (offscreen unless a
// platform was chosen), and message boxes answered by the test double.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

namespace plat::testing {
int answerBox(const MessageBoxRequest& r);
std::optional<FolderItem> answerFileDialog(const FileDialogRequest& r);
std::optional<FolderItem> answerFolderDialog(const FolderDialogRequest& r);
}

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    plat::setMessageBoxHandler(&plat::testing::answerBox);
    plat::setFileDialogHandler(&plat::testing::answerFileDialog);
    plat::setFolderDialogHandler(&plat::testing::answerFolderDialog);
    return RUN_ALL_TESTS();
}
