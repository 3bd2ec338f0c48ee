/*
 * Passes requests for the cross-promotion view on to a replaceable implementation. Init creates
 * the one component, and its start picks the implementation: the factory's if one is set,
 * otherwise the native one. Show and Hide then choose between the plain view and the feed list.
 */
#include "services/cross/CrossPromoView.h"

namespace velmora {

CrossPromoView::CrossPromoViewAndroid::CrossPromoViewAndroid() {
    // With no maker the object stays null: IsReady then answers false, and Show and Hide do
    // nothing.
    if (NativeObject::maker)
        _ajo = NativeObject::maker(className);
}

bool CrossPromoView::CrossPromoViewAndroid::IsReady() {
    return _ajo && _ajo->CallBool("isReady");
}

void CrossPromoView::CrossPromoViewAndroid::Show(float x, float y, float width, float height, float rotation) {
    if (_ajo)
        _ajo->Call("showCrossPromo", {x, y, width, height, rotation});
}

void CrossPromoView::CrossPromoViewAndroid::Hide() {
    if (_ajo)
        _ajo->Call("hideCrossPromo", {});
}

void CrossPromoView::Init() {
    if (_instance)
        return;
    SceneObject& object = SceneObject::Create("CrossPromoObj");
    // The instance is set here and not in OnStart, so a second Init before the first frame creates
    // no duplicate.
    _instance = &object.Add<CrossPromoView>();
    object.KeepAcrossScenes();
}

void CrossPromoView::OnStart() {
    _crossPromoImpl = makeImplementation ? makeImplementation() : std::make_unique<CrossPromoViewAndroid>();
}

void CrossPromoView::Show(float x, float y, float width, float height, float rotation, bool feedList,
                          const std::string& titleFontColor) {
    // Calls that come before OnStart has made the implementation are dropped, not queued.
    if (!_crossPromoImpl)
        return;
    if (feedList)
        _crossPromoImpl->ShowFeedList(x, y, width, height, titleFontColor);
    else
        _crossPromoImpl->Show(x, y, width, height, rotation);
}

void CrossPromoView::Hide(bool feedList) {
    if (!_crossPromoImpl)
        return;
    if (feedList)
        _crossPromoImpl->HideFeedList();
    else
        _crossPromoImpl->Hide();
}

VELMORA_COMPONENT(CrossPromoView);

} // namespace velmora
