// What the story says of itself, read from its narrative project sheet, and
// the focus point that the product's views show.
#include "docframe/kivObject.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

projectSheetABLE* drelDocument::projectSheet() const { return dynamic_cast<projectSheetABLE*>(titleView.get()); }

std::string drelDocument::storyInfo(const std::string& key, bool placeholder) {
    projectSheetABLE* sheet = projectSheet();
    std::string value = sheet ? sheet->findFieldValue(key) : std::string();
    if (value.empty() && placeholder) return "{" + globDrel::MU(key) + "}";
    return value;
}

std::string drelDocument::storyTitle(bool placeholder) { return storyInfo("tplTit", placeholder); }
std::string drelDocument::storyAuthor(bool placeholder) { return storyInfo("tplNom", placeholder); }
std::string drelDocument::storyGenre(bool placeholder) { return storyInfo("tplTypReci", placeholder); }

plat::PictureRef drelDocument::storyImage(const std::string& key) {
    projectSheetABLE* sheet = projectSheet();
    return sheet ? sheet->findFieldPicture(key) : nullptr;
}

void drelDocument::drawTarget(const bGraphicsRef& g, const bGraphicsRef& hit) {
    globDrel::drawTargetBanner(g, hit, targetFieldValue);
}

std::string drelDocument::fieldValue(const uiSpriteRef& field) {
    projectSheetABLE* sheet = projectSheet();
    return sheet && field ? sheet->fieldValue(field) : std::string();
}

uiSpriteRef drelDocument::findProjectField(const std::string& name) {
    projectSheetABLE* sheet = projectSheet();
    return sheet ? sheet->findField(name) : nullptr;
}

bool drelDocument::activateProjectSheet(const uiEventRef& ev) {
    if (!titleView) return false;
    for (size_t i = 1; i < views.size(); ++i)
        if (views[i] == titleView) return viewOnlyActivate(ev, int32_t(i), bVContext::kKeepPage) != nullptr;
    return false;
}

void drelDocument::showProjectCard(const uiEventRef& ev, int32_t index) {
    if (projectSheetABLE* sheet = projectSheet()) sheet->showCard(ev, index);
}

void drelDocument::selectAndOpenEditor(const uiEventRef& ev, const uiSpriteRef& field) {
    auto object = std::dynamic_pointer_cast<kivObject>(field);
    if (titleView && object) titleView->selectAndOpenEditor(ev, object, false);
}
