#pragma once
// Shared pieces of the document framework's tests: visible texts in both
// languages, a document subclass whose hooks can be told what to do, a
// progress window double and the fixture that resets every registry the
// framework reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/ui.h"
#include "docframe/docHooks.h"
#include "docframe/kiv.h"
#include "docframe/kivDocument.h"
#include "editing/tests/EditingTestSupport.h"
#include "foundation/trace.h"
#include "testkit/TestSupport.h"
#include "store/textHook.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"

namespace docframeTest {

// The texts the framework shows, in English (0) and French (1).
inline const std::map<std::string, std::pair<std::string, std::string>>& texts() {
    static const std::map<std::string, std::pair<std::string, std::string>> t = {
        {"Untitled-", {"Untitled-", "Sans titre "}},
        {"docScreen", {"Untitled", "Sans titre"}},
        {"docOpen", {"Opening [", "Ouverture de ["}},
        {"docRead", {"Reading", "Lecture"}},
        {"docRebuild", {"Rebuilding", "Reconstruction"}},
        {"docSave", {"Saving [", "Sauvegarde de ["}},
        {"docWrite", {"Writing", "Écriture"}},
        {"ERRORSAVE", {"Problem while saving.", "Problème lors de la sauvegarde."}},
        {"MESSshouldSave", {" has been modified. Do you want to save?", " a été modifié. Voulez-vous l'enregistrer?"}},
        {"closeDocNoSave", {"You may also close the document without saving.", "Vous pouvez aussi fermer sans enregistrer."}},
        {"bSave", {"Save", "Enregistrer"}},
        {"bCancel", {"Cancel", "Annuler"}},
        {"bClose", {"Close", "Fermer"}},
        {"dlogNotJUXDoc", {" is not a JUX document", " n'est pas un document JUX"}},
        {"libError", {" is not found. Please re-install.", " n'est plus accessible. Veuillez réinstaller."}},
        {"undoTyp", {"Insert Text", "Insérer du texte"}},
        {"undoDel", {"Delete Text", "Effacer du texte"}},
        {"undoCut", {"Cut", "Couper"}},
        {"undoPas", {"Paste", "Coller"}},
        {"undoRep", {"Replace", "Remplacer"}},
        {"undoSty", {"Style", "Style"}},
        {"undoAddOne", {"New Object", "Créer un objet"}},
        {"undoAdd", {"New ", "Créer "}},
        {"undoRemOne", {"Delete Object", "Effacer un objet"}},
        {"undoRem", {"Delete ", "Effacer "}},
        {"undoObj", {" Objects", " objets"}},
        {"undoObDrag", {"Move ", "Déplacer "}},
        {"undoObCut", {"Cut ", "Couper "}},
        {"undoObPas", {"Paste ", "Coller "}},
        {"undoObDup", {"Duplicate ", "Dupliquer "}},
        {"undoObCle", {"Delete ", "Effacer "}},
        {"tplTit", {"TITLE", "TITRE"}},
        {"tplNom", {"NAME", "NOM"}},
        {"undoObj?", {" Object(s)", " objet(s)"}},
        {"undoImaEdit", {"Modify Image", "Modifier l'image"}},
        {"undoImaCut", {"Cut Image", "Couper l'image"}},
        {"undoImaPas", {"Paste Image", "Coller l'image"}},
        {"undoImaDel", {"Delete Image", "Effacer l'image"}},
        {"prZon", {" Environment: ", " Environnement : "}},
        {"prPg", {"Page ", "Page "}},
        {"prOf", {" of ", " de "}},
        {"printSign", {"Jux! Writing  -  example.org", "Jux! Durizi  -  example.org"}},
        {"fileTypeStory", {"Story", "Histoire"}},
        {"fileWhyNotStory", {"not a story file", "ce n'est pas un fichier d'histoire"}},
        {"fileBoxReadHeading", {"Cannot read the file [", "Impossible de lire le fichier ["}},
        {"fileBoxWriteHeading", {"Cannot write the file [", "Impossible d'écrire dans le fichier ["}},
        {"fileBoxAccess",
         {"This may be because of access restrictions, or because the file belongs to another user.",
          "Cela vient peut-être de restrictions d'accès, ou le fichier appartient à un autre utilisateur."}},
        {"fileBoxReadAdvice", {"Please choose another file.", "Choisis un autre fichier."}},
        {"fileBoxWriteAdvice",
         {"Please try saving it under another name or in another place.",
          "Enregistre-le plutôt sous un autre nom ou à un autre endroit."}},
    };
    return t;
}

inline int& language() {
    static int l = 0;
    return l;
}

inline std::string T(const std::string& key) {
    auto it = texts().find(key);
    if (it == texts().end()) return key;
    return language() == 0 ? it->second.first : it->second.second;
}

// A progress window that records what it was asked, for the framework's
// own steps (a link step that refuses or fails, a file that cannot be read, a
// print server that goes silent). The program's window on a real story's
// save and opening is tested in app/tests.
class FakeProgressWindow : public docHooks::progressWindowABLE, public progressABLE {
public:
    void showAndWake() override {
        shown = true;
        ++shows;
    }
    void hideAndSleep() override { shown = false; }
    progressABLERef progressDisplay() override { return self.lock(); }
    void setLittleTitle(const std::string& title) override { littleTitles.push_back(title); }
    void setText(const std::string& text) override { lines.push_back(text); }

    std::weak_ptr<FakeProgressWindow> self;
    bool shown = false;
    int shows = 0;
    std::vector<std::string> littleTitles;
    std::vector<std::string> lines;
};

// What a test document's linkStuff does.
struct LinkPlan {
    bool addRecords = false;    // New: puts two records in the store
    bool asTemplate = false;    // Open: the document becomes a template
    bool refuse = false;        // Open: the user declines to go on loading
    bool raise = false;         // Open: linkStuff fails
};

class TestDocument : public kivDocument {
public:
    explicit TestDocument(LinkPlan p = {}) : plan(p) {}
    void linkStuff() override {
        ++links;
        if (plan.raise) throw std::runtime_error("linkStuff failed");
        if (plan.refuse) errorReadingDoc = true;
        if (plan.asTemplate) openAsTemplate = true;
        if (plan.addRecords) {
            ddIDRef story = depot->asID("story");
            depot->directAdd(story, depot->asIDsystem("TITLE"), plat::Variant(pPlainString::make("Le dragon")));
            depot->directAdd(story, depot->asIDsystem("AUTHOR"), plat::Variant(pPlainString::make("Zoé")));
        }
    }
    void initInterfaceLayer() override { ++interfaces; }
    void firstViewActivation() override { ++activations; }
    void initViewContexts(int32_t w, int32_t h) override {
        contextWidth = w;
        contextHeight = h;
    }
    // Adds one record: an edit of the content.
    void edit(const std::string& text) {
        depot->directAdd(depot->asID("story"), depot->asIDsystem("NOTE"), plat::Variant(pPlainString::make(text)));
    }

    LinkPlan plan;
    int links = 0, interfaces = 0, activations = 0;
    int32_t contextWidth = -1, contextHeight = -1;
};
using TestDocumentRef = std::shared_ptr<TestDocument>;

// Collects the trace lines while it lives.
using editingTest::TraceCatcher;

// The bytes of a file ("" when it cannot be read).
inline std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Resets everything the framework reads: texts, settings, shell hooks,
// boxes and dialogs; the application's folder is a scratch folder.
class DocframeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        plat::testing::clearMessageBoxes();
        fileUtils::textHook = [](const std::string& key) { return T(key); };
        fileUtils::languageHook = [] { return language(); };
        kiv::documentFileExtension = ".jux";
        kiv::documentFileType = "document/jux";
        kiv::duringApplicationQuitting = false;
        docHooks::documentCount = [this] { return openDocuments; };
        docHooks::documentChangeName = [this](const kivDocumentRef& d) { renamed.push_back(d); };
        docHooks::documentUnregister = [this](const kivDocumentRef& d) { unregistered.push_back(d); };
        progress = std::make_shared<FakeProgressWindow>();
        progress->self = progress;
        docHooks::progressWindow = [this] { return progress; };
        ui::theProgressDisplay.reset();
    }
    void TearDown() override {
        fileUtils::textHook = nullptr;
        fileUtils::languageHook = nullptr;
        kiv::documentFileExtension.clear();
        kiv::documentFileType.clear();
        kiv::duringApplicationQuitting = false;
        docHooks::documentCount = nullptr;
        docHooks::documentChangeName = nullptr;
        docHooks::documentUnregister = nullptr;
        docHooks::progressWindow = nullptr;
        ui::theProgressDisplay.reset();
        language() = 0;
        plat::testing::clearMessageBoxes();
    }

    TestDocumentRef newDocument(int32_t number = 1, LinkPlan plan = {}) {
        return kivDocument::makeNew<TestDocument>(number, plan);
    }
    TestDocumentRef openDocument(const std::filesystem::path& p, LinkPlan plan = {}) {
        return kivDocument::makeOpen<TestDocument>(plat::FolderItem(p), plan);
    }
    // A document saved as that file, with two records; a file of that name
    // is replaced (the program's own question answered Replace).
    TestDocumentRef savedDocument(const std::string& fileName) {
        auto d = newDocument(1, LinkPlan{true});
        plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file(fileName))});
        if (std::filesystem::exists(folder.file(fileName))) plat::testing::answerNextMessageBoxes({0});
        EXPECT_TRUE(d->saveAs());
        plat::testing::clearMessageBoxes();
        return d;
    }
    // Saves the document as that file of the scratch folder (the file dialog
    // answered) and opens the file again as a T; nil, with a failure
    // recorded, when the save failed.
    template <class T>
    std::shared_ptr<T> savedAndOpenedAgain(const std::shared_ptr<T>& d, const std::string& fileName) {
        const plat::FolderItem file(folder.file(fileName));
        plat::testing::answerNextFileDialogs({file});
        if (file.Exists()) plat::testing::answerNextMessageBoxes({0});  // the program's question: Replace
        if (!d->saveAs()) {
            ADD_FAILURE() << "the document was not saved as " << fileName;
            return nullptr;
        }
        return kivDocument::makeOpen<T>(file);
    }
    std::vector<plat::MessageBoxRequest>& boxes() { return plat::testing::shownMessageBoxes(); }

    plat::testing::ScratchAppFolder folder;
    int32_t openDocuments = 0;
    std::vector<kivDocumentRef> renamed, unregistered;
    std::shared_ptr<FakeProgressWindow> progress;
};

}  // namespace docframeTest
