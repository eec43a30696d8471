// A letter typed with Ctrl held never enters a text editor or a field, even
// when Ctrl was released before the key was handled, and a plain letter is
// typed even when Ctrl is down by the time it is handled: the key event's
// own modifiers decide, delivered through the canvas control.
#include "editing/tests/field_fixture.h"
#include "testkit/TestSupport.h"

using namespace edtest;

namespace {

class CommandKeys : public FieldCanvas {};

TEST_F(CommandKeys, TheKeysOwnModifiersDecideInAnEditorAndAField) {
    struct Case {
        const char* name;
        bool heldWithKey;  // Ctrl held when the key was typed
        bool heldNow;      // Ctrl held when the program handles it
        std::string after;
    };
    const Case cases[] = {
        {"Ctrl+S released at once", true, false, "ab"},
        {"Ctrl+S still held", true, true, "ab"},
        {"s typed as Ctrl goes down", false, true, "asb"},
        {"plain s", false, false, "asb"},
    };
    for (const Case& c : cases) {
        for (bool inField : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inField ? " in a field" : " in an editor"));
            list->removeAll();
            uiTextEditorRef editor;
            if (inField) {
                uiFieldRef f = place(uiField::make(boss, request(), 80, 26, 0, nullptr, 210));
                f->changeSrcData("ab");
                editor = f;
            } else {
                editor = show(plainText({"ab"}, 0));
            }
            canvas->activateEditor(ev(), editor->asFocusABLE());
            editor->chBegin->setCH(2);
            editor->chEnd->setCH(2);
            editor->chEnd->inactive = true;
            input.command = c.heldNow;
            plat::setInputStateForTesting(&input);
            plat::testing::HeldModifiers held;
            held.command = c.heldWithKey;
            plat::testing::typeKeyOnCanvas(*canvas, 's', held);
            EXPECT_EQ(editor->text(), c.after);
            canvas->activateEditor(ev(), nullptr);
        }
    }
    input.command = false;
    plat::setInputStateForTesting(&input);
}

}  // namespace
