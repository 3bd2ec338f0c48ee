#pragma once

#include "cake/lines/LineInfo.h"
#include "engine/scene/Component.h"

#include <memory>

namespace velmora {

/// Base of the pieces that grow along a guide line under the player's finger: the cream tube and the row of
/// decorations. A fragment covers one interval of its line and grows forward (toward larger lengths) or backward. Its
/// ends have two names: by role, where growth began and where the head is; by place, the lower and the upper edge.
/// It lives on an object of its own under the cake's body, made by a line step or a finished cake, and goes with it.
class LineFragment : public Component {
public:
    /// Where growth began.
    float startLength() const { return negative ? _endLength : _startLength; }
    void SetStartLength(float length) { (negative ? _endLength : _startLength) = length; }
    /// The head.
    float endLength() const { return negative ? _startLength : _endLength; }
    void SetEndLength(float length) { (negative ? _startLength : _endLength) = length; }
    float edgeStartLength() const { return _startLength; }
    float edgeEndLength() const { return _endLength; }
    Vec3 lineStartPosition() const { return Vec3(lineInfo->GetLerpTransform(_startLength)[3]); }
    Vec3 lineEndPosition() const { return Vec3(lineInfo->GetLerpTransform(_endLength)[3]); }

    /// In cake space, the segment pattern included; the origin without a line.
    virtual Vec3 headPosition() const;
    /// Whether a covered length may take another item. Lengths after a ring's seam find a fragment that runs past it.
    virtual bool CheckCanRepaint(float checkLength) const;

    bool finished = false; ///< At the end of its open line, or its ring closed.
    bool negative = false;
    float _startLength = 0.f; ///< The lower edge.
    float _endLength = 0.f;   ///< The upper edge; past the seam of a ring it exceeds the ring's length.
    std::shared_ptr<const LineInfo> lineInfo;
    float repaintStartLength = 0.f;
};

} // namespace velmora
