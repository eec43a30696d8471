#pragma once
// The menu items of the story window as its enabling sets them, found by
// name without regard to case.
#include <string>

class menuItemsABLE {
public:
    virtual ~menuItemsABLE() = default;
    virtual void setEnabled(const std::string& name, bool enabled) = 0;
    virtual void setChecked(const std::string& name, bool checked) = 0;
    virtual void setText(const std::string& name, const std::string& text) = 0;
};
