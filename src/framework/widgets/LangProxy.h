// Makes the label on its object look its text up in the language table, now and whenever the language changes.
#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class Element;
class Label;

class LangProxy final : public Component {
public:
    void Read(const Element& element);
    void OnCreate() override { Init(); }
    void OnDestroy() override;

    /// The text becomes the translation of `key`, formatted with `args`.
    void SetData(std::string key, std::vector<FormatArg> args = {});

private:
    void Init();
    void OnLangChange();

    std::string baseKey; ///< the label's own text, unless the template gives another
    std::vector<FormatArg> objs;
    Label* txt = nullptr;
};

} // namespace tide
