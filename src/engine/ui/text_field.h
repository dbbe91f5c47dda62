// An input field. The keyboard types into the first one of the scene.
#pragma once

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/label.h"

namespace kalvire {

class TextField : public Component {
public:
    explicit TextField(Label& label) : label_(label) {}

    const std::string& text() const { return label_->text(); }

    void type(char character) {
        std::string typed = text();
        if (character != KeyEvent::kErase) {
            typed += character;
        } else if (!typed.empty()) {
            typed.pop_back();
        }
        label_->setText(typed);
    }

private:
    Ref<Label> label_;
};

}  // namespace kalvire
