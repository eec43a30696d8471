// Saving a real story from its window's shortcut, in both editions: a story
// file its owner marked read-only (whoever runs the program, root included)
// is never saved over; the write-error box names the story and says why in
// the edition's language, with the system's error code. Save As offers the
// story type by the name a person reads.
#include "IdeaStoryFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/drelMenubar.h"
#include "platform/Menus.h"

using namespace ideaStoryTest;

namespace {

std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StorySave : public IdeaStory {
protected:
    void SetUp() override {
        IdeaStory::SetUp();
        // The story windows show the application's bar and its shortcuts.
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    }
    void TearDown() override {
        IdeaStory::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, StorySave, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(StorySave, AStoryMarkedReadOnlyIsNotSavedOverAndTheBoxSaysWhy) {
    auto d = newStory();
    plat::testing::clearMessageBoxes();
    const std::filesystem::path file = saveAs(d, "Conte.jux");
    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    const auto& filter = plat::testing::shownFileDialogs()[0].filters.at(0);
    EXPECT_EQ(filter.name, lang() == 0 ? "Story" : "Histoire");
    EXPECT_EQ(filter.extensions, std::vector<std::string>{"jux"});

    ::chmod(file.c_str(), 0444);
    const std::string before = bytesOf(file);
    project(d)->findField("tplTit")->setValue("Le dragon");
    d->changedWithoutUndo();
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text,
              lang() == 0 ? "Cannot write the file [Conte.jux]\n\nPossibly caused by access restrictions or because "
                            "the file is owned by another user. (the file is read-only, error 13)\nPlease try saving "
                            "it under another name or location..."
                          : "Impossible d'écrire dans le fichier [Conte.jux]\n\nCela vient peut-être de "
                            "restrictions d'accès, ou le fichier appartient à un autre utilisateur. (le fichier "
                            "est en lecture seule, erreur 13)\nEnregistre-le plutôt sous un autre nom ou à "
                            "un autre endroit.");
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(d->changed());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // Once its owner allows it again, the same shortcut saves it.
    plat::testing::clearMessageBoxes();
    ::chmod(file.c_str(), 0644);
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_FALSE(d->changed());
    EXPECT_NE(bytesOf(file), before);
    d->close();
}

}  // namespace
