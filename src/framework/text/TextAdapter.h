#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// Shows the Chinese or the English variant of a text of the string table, by the build's language. The choice is
/// made once, when the element is created. It lives on the element that holds both texts.
class TextAdapter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills both texts from `m_key`, then shows the build language's one.
    void SetText();
    /// Fills both texts from another key, keeping which one shows.
    void ResetText(const std::string& key);
    void ResetByString(const std::string& cnstr, const std::string& engstr);

    std::string m_key;
    Ref<Text> TextCn, TextEng;
    /// The text that shows.
    Ref<Text> nowUse;

protected:
    void OnCreate() override { SetText(); }

private:
    bool Fill(const std::string& key);
};

/// Shows the Chinese or the English variant of an object, by the build's language, chosen once when it is created.
class ObjectAdapter : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> objectCn, objectEng;
    Ref<SceneObject> nowUse;

protected:
    void OnCreate() override;
};

} // namespace velmora
