// The sample story a teacher opens first is written in the edition's
// language, through the program's own link step: its chapters, manuscript,
// project card and the book's paper. The French one holds no English word of
// the English one (the child author's name aside), and both take the paper
// a new story takes.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "ProgramStory.h"
#include "cards/kivField.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"

namespace {

class BookStoryEdition : public programStory::Fixture<> {
protected:
    // Every text of the sample story as the program holds it: the
    // manuscript and the project card's fields.
    std::string storyTexts(int32_t language) {
        startProgram(language);
        programStory::newBookStory(story);
        std::string all;
        auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
        EXPECT_TRUE(manuscript && manuscript->thePage);
        if (manuscript && manuscript->thePage) all += manuscript->thePage->story()->xtractData(" ");
        for (const char* name : {"tplTit", "tplNom", "tplTypReci", "tplBio", "tplAbs"}) {
            auto field = std::dynamic_pointer_cast<kivField>(story->projectSheet()->findSheetField(name));
            EXPECT_TRUE(field) << name;
            if (field) all += " " + field->value();
        }
        auto book = std::dynamic_pointer_cast<drelLayoutView>(story->layoutView);
        EXPECT_TRUE(book && book->printerSettings);
        if (book && book->printerSettings) paper = book->printerSettings->paper.name;
        programStory::closeUnsaved(story);
        return all;
    }
    // The words of a text, in lower case (ASCII letters; the accented ones
    // kept as they are), the names left out.
    static std::set<std::string> wordsOf(const std::string& text) {
        std::set<std::string> words;
        std::string word;
        auto flush = [&] {
            if (!word.empty() && word != "camille" && word != "durand") words.insert(word);
            word.clear();
        };
        for (char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (std::isalpha(u) || u >= 0x80) word += char(std::tolower(u));
            else flush();
        }
        flush();
        return words;
    }
    std::string paper;
};

TEST_F(BookStoryEdition, TheFrenchSampleHoldsNoEnglishWordOfTheEnglishOne) {
    const std::string english = storyTexts(0);
    const std::string englishPaper = paper;
    TearDown();
    const std::string french = storyTexts(1);
    const std::set<std::string> englishWords = wordsOf(english), frenchWords = wordsOf(french);
    EXPECT_GT(englishWords.size(), 30u);
    EXPECT_GT(frenchWords.size(), 30u);
    for (const std::string& w : frenchWords) EXPECT_EQ(englishWords.count(w), 0u) << "\"" << w << "\" in the French sample";
    for (const char* w : {"forêt", "hibou", "livre", "loup", "conte"}) EXPECT_EQ(frenchWords.count(w), 1u) << w;
    for (const char* w : {"forest", "owl", "book", "wolf", "tale"}) EXPECT_EQ(englishWords.count(w), 1u) << w;
    // Both on the paper a new story takes in either edition.
    const std::string newStoryPaper = plat::PrinterSetup::make()->paper.name;
    EXPECT_EQ(englishPaper, newStoryPaper);
    EXPECT_EQ(paper, newStoryPaper);
}

}  // namespace
