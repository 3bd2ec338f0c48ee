#pragma once

#include <string_view>

namespace velmora {

/// A component that must hear when a binder has written one of its authored fields from outside, such as a graphic
/// that has to build its mesh again.
class FieldsListener {
public:
    virtual ~FieldsListener() = default;
    virtual void OnFieldWritten(std::string_view name) = 0;
};

} // namespace velmora
