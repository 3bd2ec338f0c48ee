/*
 * Fills a Chinese and an English text from one row of the string table and activates the one that
 * suits the build's language, deactivating the other. Both are filled each time, so a later change
 * of key needs no new choice of which shows. The object variant does the same switching without
 * any text.
 */
#include "framework/text/TextAdapter.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Text.h"
#include "framework/helpers/GameUtil.h"
#include "framework/text/Common.h"
#include "tables/StringsTemplate.h"

namespace velmora {
namespace {

template <class Shown>
void ShowByLanguage(Shown* chinese, Shown* english, Ref<Shown>& nowUse) {
    const bool isChinese = GameUtil::IsChinese();
    const auto show = [](Shown* shown, bool on) {
        if (!shown)
            return;
        if constexpr (std::is_same_v<Shown, SceneObject>)
            shown->SetActive(on);
        else
            shown->Object().SetActive(on);
    };
    show(chinese, isChinese);
    show(english, !isChinese);
    // Null when the chosen variant was not set in the scene.
    nowUse = isChinese ? chinese : english;
}

} // namespace

void TextAdapter::Describe(Fields& fields) {
    fields("m_key", m_key);
    fields("TextCn", TextCn);
    fields("TextEng", TextEng);
}

void TextAdapter::SetText() {
    Fill(m_key);
    ShowByLanguage(TextCn.Get(), TextEng.Get(), nowUse);
}

void TextAdapter::ResetText(const std::string& key) {
    Fill(key);
}

void TextAdapter::ResetByString(const std::string& cnstr, const std::string& engstr) {
    if (TextCn)
        TextCn->SetText(cnstr);
    if (TextEng)
        TextEng->SetText(engstr);
}

bool TextAdapter::Fill(const std::string& key) {
    const StringsTemplate* row = StringsTemplate::Tem(key);
    // Without a row both texts keep what they held, though `SetText` still switches between them.
    if (!row) {
        Log::Error("  请在StringTemplate配置{}", key);
        return false;
    }
    // The second text follows the build's language through `GetString`, so it can hold a language
    // other than English.
    ResetByString(row->text_zh, Common::GetString(key));
    return true;
}

void ObjectAdapter::Describe(Fields& fields) {
    fields("objectCn", objectCn);
    fields("objectEng", objectEng);
}

void ObjectAdapter::OnCreate() {
    ShowByLanguage(objectCn.Get(), objectEng.Get(), nowUse);
}

VELMORA_COMPONENT(TextAdapter);
VELMORA_COMPONENT(ObjectAdapter);

} // namespace velmora
