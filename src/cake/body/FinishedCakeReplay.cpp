/*
 * Rebuilds the decorated look of a cake by turning each step into its finished result at once. The
 * constructor scans the level's steps, then `ReplayStep` sends one step at a time to the code for
 * its type. Steps must come in level order, because a stencil spans several of them: its entry is
 * remembered, paint that follows is held back, and the exit step lays both together. Lines and
 * sprinkles grow under the cake's generated object, so the body must be built first.
 */
#include "cake/body/FinishedCakeReplay.h"

#include "cake/body/CakeRoot.h"
#include "cake/lines/FreeLoftingGenerator.h"
#include "cake/lines/LineGenerator.h"
#include "cake/lines/PlacementGenerator.h"
#include "cake/lines/SprinkleGenerator.h"
#include "engine/core/Log.h"

namespace velmora {

// All steps are scanned before any is replayed, so sprinkles get the same offset flag whether
// their step comes before or after the cream. The cake's level must already be set here.
FinishedCakeReplay::FinishedCakeReplay(CakeRoot& cakeRoot) : cake(cakeRoot) {
    for (const StepDefine& step : cake.CakeData()->steps)
        isOffset |= step.stepType == StepType::Placement || step.stepType == StepType::Squeeze;
}

void FinishedCakeReplay::ReplayStep(const StepDefine& step) {
    switch (step.stepType) {
    case StepType::Shape: break;
    case StepType::Placement:
    case StepType::Squeeze: GrowLines(step); break;
    case StepType::Sprinkle:
        // A preferred item of another type, or none, leaves the cake without sprinkles for this
        // step.
        if (const auto sprinkle = step.PreferredItem().As<SprinkleDefineAsset>())
            SprinkleGenerator::GenerateSprinkles(*cake.GeneratedObject(), cake.Body().controlPositions,
                                                 finishedSprinkleCount, sprinkle->objectPrefabs, sprinkle->scaleRange,
                                                 isOffset);
        break;
    case StepType::Paint: Paint(step); break;
    // Keeps a pointer into the level's step list, so the steps passed in must outlive this object.
    case StepType::MaskDecal_Enter: maskDecalEnter = &step; break;
    case StepType::MaskDecal_Exit: LeaveStencil(); break;
    }
}

void FinishedCakeReplay::GrowLines(const StepDefine& step) {
    // A cream without its cross-section has no shape to sweep; the rest of the cake is still shown.
    if (step.stepType == StepType::Squeeze && !(step.sectionDefineAsset && step.sectionDefineAsset->CanSweep())) {
        Log::Error("{}: a cream step has no sectionDefineAsset of two points, so its finished cake shows no cream",
                   cake.CakeData()->name);
        return;
    }
    const CakeBody& body = cake.Body();
    std::vector<std::shared_ptr<const LineInfo>> lines;
    for (size_t element = 0; element < step.lines.size(); ++element) {
        std::vector<LineInfo> made =
            LineGenerator::Generate(body.controlPositions, body.controlNormals, step.lines[element]);
        // Both indices are written before the line becomes const and shared. They record which
        // definition a line came from and its place there, which the preferred item lookups below
        // need.
        for (size_t index = 0; index < made.size(); ++index) {
            made[index].elementIndex = static_cast<int>(element);
            made[index].lineIndex = static_cast<int>(index);
            lines.push_back(std::make_shared<const LineInfo>(std::move(made[index])));
        }
    }
    for (size_t x = 0; x < lines.size(); ++x) {
        const auto& line = lines[x];
        // Counts through all definitions of the step, not within one. With definitions of 3 and 2
        // lines, the second definition's first line has `elementIndex` 1 and `lineIndex` 0 but
        // colour step 3. Lines skipped for want of an item still use up their number.
        const int colorStep = static_cast<int>(x);
        if (step.stepType == StepType::Squeeze) {
            const auto cream = step.GetPreferredSqueezeAsset(line->elementIndex, line->lineIndex);
            if (!cream)
                continue;
            auto& tube =
                SceneObject::Create("Lofting" + std::to_string(x), cake.GeneratedObject()).Add<FreeLoftingGenerator>();
            tube.Init(line, step.sectionDefineAsset, 0.f, line->totalLength, cream->mainMaiteral, cream->colorfulType,
                      cream->GetSectionGradient(colorStep), cream->segmentColorCoef, false);
        } else {
            const auto decoration = step.GetPreferredPlacementAsset(line->elementIndex, line->lineIndex);
            if (!decoration || step.objectPrefabs.empty())
                continue;
            auto& row =
                SceneObject::Create("Placement" + std::to_string(x), cake.GeneratedObject()).Add<PlacementGenerator>();
            row.Init(line, 0.f, line->totalLength, step.objectPrefabs[0], decoration->GetMaterial(colorStep), nullptr,
                     step.placementScale, false);
        }
    }
}

void FinishedCakeReplay::Paint(const StepDefine& step) {
    // Inside a stencil the paint can't be laid yet, as it needs the decal; a later paint step
    // replaces the one held.
    if (maskDecalEnter) {
        deferredPaint = &step;
        return;
    }
    const auto paint = step.PreferredItem().As<PaintDefineAsset>();
    if (paint && generateFinishedPaint)
        generateFinishedPaint(cake, *paint, sharedPaintTexture);
}

void FinishedCakeReplay::LeaveStencil() {
    if (!maskDecalEnter || !deferredPaint)
        return;
    const auto decal = maskDecalEnter->PreferredItem().As<DecalDefineAsset>();
    const auto paint = deferredPaint->PreferredItem().As<PaintDefineAsset>();
    // Both finishers get the same texture reference, so what one stores there the next one finds.
    if (decal && paint && generateFinishedDecal)
        generateFinishedDecal(cake, *decal, *paint, sharedPaintTexture);
}

} // namespace velmora
