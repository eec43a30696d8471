// main() of every test executable: a headless application (offscreen unless a
// platform was chosen), and message boxes answered by the test double.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintDialogs.h"
#include "testkit/PrinterDouble.h"
#include "platform/io/OpenFile.h"
#include "platform/net/ShowURL.h"
#include "platform/testing/TestApplication.h"

namespace plat::testing {
// These repeat signatures defined elsewhere, so a parameter list that drifts from its definition
// shows up only when linking.
int answerBox(const MessageBoxRequest& r);
bool answerShowURL(const std::string& address);
bool answerOpenFolder(const FolderItem& folder);
std::optional<FolderItem> answerFileDialog(const FileDialogRequest& r);
std::optional<FolderItem> answerFolderDialog(const FolderDialogRequest& r);
}

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is built, so it must be set before
    // runInTestApplication. A variable that exists but is empty also counts as chosen and is left
    // alone.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return plat::testing::runInTestApplication(argc, argv, [] {
        // Every handler is installed before RUN_ALL_TESTS, so the first test already gets the
        // doubles' answers.
        plat::setMessageBoxHandler(&plat::testing::answerBox);
        plat::setFileDialogHandler(&plat::testing::answerFileDialog);
        plat::setShowURLHandler(&plat::testing::answerShowURL);
        plat::setOpenFolderHandler(&plat::testing::answerOpenFolder);
        plat::setFolderDialogHandler(&plat::testing::answerFolderDialog);
        plat::setPageSetupHandler(&plat::testing::answerPageSetup);
        plat::setPrintDialogHandler(&plat::testing::answerPrintDialog);
        plat::setPrinterResolutionHandler(&plat::testing::answerPrinterResolution);
        // Zero when all tests passed, 1 otherwise; the lambda hands it back to
        // runInTestApplication.
        return RUN_ALL_TESTS();
    });
}
