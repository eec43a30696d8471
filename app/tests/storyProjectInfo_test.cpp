// What a real story says of itself, in both editions: its title, author and
// genre are what its project sheet's fields hold (the author's field is on
// the sheet's second card), each the field's placeholder in braces while the
// field is empty, and its cover picture is the picture in the sheet's
// picture field.
#include <gtest/gtest.h>

#include <string>

#include "IdeaStoryFixture.h"
#include "app/demo/bookStoryContent.h"
#include "cards/kivFldImage.h"
#include "platform/gfx/Picture.h"

using namespace ideaStoryTest;

namespace {

class StoryProjectInfo : public IdeaStory {
protected:
    void TearDown() override {
        closeStory(story);
        IdeaStory::TearDown();
    }
    drelDocumentRef story;
};

TEST_P(StoryProjectInfo, TitleAuthorGenreAndCoverAreTheProjectSheets) {
    story = newStory();
    ASSERT_TRUE(story);
    ASSERT_EQ(story->projectSheet(), dynamic_cast<projectSheetABLE*>(project(story).get()));
    const bool en = lang() == 0;
    // Empty fields: the placeholders name the fields in the edition's words.
    EXPECT_EQ(story->storyTitle(true), en ? "{TITLE}" : "{TITRE}");
    EXPECT_EQ(story->storyAuthor(true), "{" + MU("tplNom") + "}");
    EXPECT_EQ(story->storyGenre(true), "{" + MU("tplTypReci") + "}");
    EXPECT_NE(globDrel::MU("tplNom", 0), globDrel::MU("tplNom", 1));
    for (const char* key : {"tplTit", "tplNom", "tplTypReci"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(MU(key), key);  // a word of the edition, not the field's tag
    }
    EXPECT_EQ(story->storyTitle(false), "");
    EXPECT_EQ(story->storyAuthor(false), "");
    EXPECT_EQ(story->storyGenre(false), "");
    EXPECT_EQ(story->storyImage("tplIMA1"), nullptr);

    // Typed in the sheet's fields; the author's is on its second card.
    ASSERT_EQ(cardOf(project(story), 0)->findField("tplNom"), nullptr);
    ASSERT_NE(cardOf(project(story), 1)->findField("tplNom"), nullptr);
    ASSERT_TRUE(bookStory::fillField(*story, "tplTit", "Le dragon"));
    ASSERT_TRUE(bookStory::fillField(*story, "tplNom", "Zoé"));
    ASSERT_TRUE(bookStory::fillField(*story, "tplTypReci", "conte"));
    EXPECT_EQ(story->storyTitle(true), "Le dragon");
    EXPECT_EQ(story->storyTitle(false), "Le dragon");
    EXPECT_EQ(story->storyAuthor(true), "Zoé");
    EXPECT_EQ(story->storyGenre(false), "conte");
    // A field emptied again gives its placeholder back.
    ASSERT_TRUE(bookStory::fillField(*story, "tplNom", ""));
    EXPECT_EQ(story->storyAuthor(true), "{" + MU("tplNom") + "}");
    EXPECT_EQ(story->storyAuthor(false), "");

    // The cover picture.
    plat::PictureRef cover = plat::Picture::NewPicture(12, 8, 32);
    ASSERT_TRUE(bookStory::fillField(*story, "tplIMA1", "", cover));
    EXPECT_EQ(story->storyImage("tplIMA1"), cover);
    EXPECT_EQ(story->storyImage("tplTit"), nullptr);  // a text field has no picture
}

INSTANTIATE_TEST_SUITE_P(Editions, StoryProjectInfo, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

}  // namespace
