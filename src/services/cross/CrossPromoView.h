#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// An object of one of the companion library's classes, called by method name. The platform supplies the maker;
/// without one there are no such objects.
class NativeObject {
public:
    using Maker = std::function<std::unique_ptr<NativeObject>(std::string_view className)>;

    virtual ~NativeObject() = default;
    virtual void Call(std::string_view method, const std::vector<float>& arguments) = 0;
    virtual bool CallBool(std::string_view method) = 0;

    static inline Maker maker;
};

/// Shows the companion library's cross-promotion view over a rectangle of the interface, and hides it. One per run,
/// on "CrossPromoObj", made at start-up and kept across scenes; it holds the platform's view for the run.
class CrossPromoView : public Component {
public:
    /// The platform's side of the view.
    class CrossPromoInterface {
    public:
        virtual ~CrossPromoInterface() = default;
        virtual bool IsReady() = 0;
        /// x and y are normalised to the interface, width and height in screen pixels, rotation in degrees.
        virtual void Show(float x, float y, float width, float height, float rotation) = 0;
        virtual void Hide() = 0;
        virtual void ShowFeedList(float x, float y, float width, float height, const std::string& titleFontColor) = 0;
        virtual void HideFeedList() = 0;
    };

    /// The native cross-promotion object, reached through the companion library's class bridge. It has no feed list.
    class CrossPromoViewAndroid : public CrossPromoInterface {
    public:
        static constexpr std::string_view className = "com.navik.utils.AppLovinCrossPromo";

        CrossPromoViewAndroid();
        bool IsReady() override;
        void Show(float x, float y, float width, float height, float rotation) override;
        void Hide() override;
        void ShowFeedList(float, float, float, float, const std::string&) override {}
        void HideFeedList() override {}

    private:
        std::unique_ptr<NativeObject> _ajo;
    };

    static void Init();
    bool IsReady() const { return _crossPromoImpl && _crossPromoImpl->IsReady(); }
    void Show(float x, float y, float width, float height, float rotation, bool feedList,
              const std::string& titleFontColor);
    void Hide(bool feedList);

    static inline Ref<CrossPromoView> _instance;
    /// What a test or another platform puts in place of the native view, before the component starts.
    static inline std::function<std::unique_ptr<CrossPromoInterface>()> makeImplementation;

protected:
    void OnStart() override;

private:
    std::unique_ptr<CrossPromoInterface> _crossPromoImpl;
};

} // namespace velmora
