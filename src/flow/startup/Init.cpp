/*
 * Runs the start-up as one coroutine, begun in OnStart, that suspends between steps so that frames
 * go on being drawn. The loading screen is kept across scenes and so outlasts this object. The
 * destruction of this object, when its scene goes, is the signal for that screen to finish.
 */
#include "flow/startup/Init.h"

#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/startup/Loading.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsManager.h"
#include "services/consent/GdprInit.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {
namespace {

constexpr int weakShaderLevel = 36;
constexpr int weakMemoryMb = 3072;
constexpr int weakProcessors = 4;
constexpr float abTestWait = 3.f;

} // namespace

void Init::Describe(Fields& fields) {
    fields("loadingPre", loadingPre);
    fields("mLoading", mLoading);
    fields("performance", performance);
}

int Init::QualityFor(int shaderLevel, int memoryMb, int processors) {
    // One weak trait is enough. The shader level must lie below its limit, while memory and
    // processors count as weak at the limit too: level 45 with 4096 MB and 4 processors gives 0,
    // and the same device with 8 processors gives 1.
    const bool weak = shaderLevel < weakShaderLevel || memoryMb <= weakMemoryMb || processors <= weakProcessors;
    return weak ? 0 : 1;
}

// A phone picks its level from its class; this desktop build plays the phone, so it does the same.
void Init::AdjustQuality() {
    const int level =
        QualityFor(SystemInfo::GraphicsShaderLevel(), SystemInfo::SystemMemoryMb(), SystemInfo::ProcessorCount());
    if (level != Quality::Level())
        Quality::SetLevel(level);
    // The keyword follows the level read back from Quality, and is set even when the level needed
    // no change.
    Shader::SetGlobalKeyword("LOW_QUALITY", Quality::Level() == 0);
}

void Init::OnCreate() {
    if (performance)
        performance->SetActive(false);
}

void Init::OnStart() {
    StartRoutine(StartUp());
}

void Init::OnDestroy() {
    if (mLoading)
        mLoading->LoadOver();
}

Routine Init::StartUp() {
    AdjustQuality();
    co_await NextFrame();
    // A loading screen already assigned is used as it is, and the template is only the fallback.
    // With neither, the start-up goes on without one.
    if (!mLoading && loadingPre)
        mLoading = loadingPre->Instantiate().Get<Loading>();
    if (mLoading)
        mLoading->Object().KeepAcrossScenes();
    // The managers, adverts and consent step below all wait for this flag, which is polled through
    // the condition.
    co_await Until([] { return BrightcaskHelper::isInit; });
    GlobalManager::Instance().GetManager<DataManager>(false);
    GlobalManager::Instance().GetManager<PlayerManager>(false);
    AdsManager::Init();
    AdsBridge::StartBanner();
    if (!BrightcaskHelper::enableABTest)
        co_await Seconds(abTestWait);
    GdprInit::Create();
}

VELMORA_COMPONENT(Init);

} // namespace velmora
