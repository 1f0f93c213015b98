/*
 * Keeps a key and its arguments and writes their translation into the label, at creation, on
 * SetData and on each LangChange message until the object is destroyed.
 */
#include "framework/widgets/LangProxy.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"
#include "engine/ui/Label.h"
#include "framework/bus/Send.h"
#include "framework/tables/TextRows.h"

namespace tide {

void LangProxy::Read(const Element& element)
{
    baseKey = element.Text("baseKey", "");
}
void LangProxy::OnDestroy()
{
    Send::UnregisterAll(this);
}

void LangProxy::SetData(std::string key, std::vector<FormatArg> args)
{
    baseKey = std::move(key);
    objs = std::move(args);
    // Looked up here too, so the call does not depend on Init having run.
    txt = &Object().Require<Label>();
    OnLangChange();
}

void LangProxy::Init()
{
    txt = &Object().Require<Label>();
    // Must come before OnLangChange, which overwrites the label's text and with it the key.
    if (baseKey.empty())
        baseKey = txt->Text();
    OnLangChange();
    Send::RegisterMsg(SendType::LangChange, this, &LangProxy::OnLangChange);
}

void LangProxy::OnLangChange()
{
    // A key such as "Lv{0}" waits for its arguments, and is no bad format until then.
    txt->SetText(objs.empty() ? RefLanguage::GetValue(baseKey) : RefLanguage::GetValueParam(baseKey, objs));
}

} // namespace tide
