/*
 * Keeps one program-wide pointer to the library without owning it; a later install replaces the
 * earlier.
 */
#include "framework/native/NativeLibrary.h"

namespace velmora {
namespace {

NativeLibrary* installed = nullptr;

} // namespace

NativeLibrary* NativeLibrary::Installed() {
    return installed;
}

void NativeLibrary::Install(NativeLibrary* library) {
    installed = library;
}

} // namespace velmora
