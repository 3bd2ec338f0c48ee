/*
 * Gathers frame times and draw counts while a run plays, then turns them into JSON. `Add` keeps
 * running maxima and every time; sorting waits until `WriteTo`, so recording a frame stays cheap.
 * `Report::ToJson` writes one entry per level, then the room, the errors and the memory peak.
 */
#include "playtest/Report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora::playtest {
namespace {

constexpr float kilobytesPerMegabyte = 1024.f;

/// The nearest-rank percentile of sorted values.
float Percentile(const std::vector<float>& sorted, float share) {
    // Five values at share 0.5 give ceil(2.5) = 3, so the third smallest. The clamp keeps the rank
    // inside the list, which must not be empty.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<float>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void FrameRecord::Add(const FrameTiming& timing, const FrameStats& stats, bool load) {
    if (!load)
        steadyMaxMs = std::max(steadyMaxMs, timing.frameMs);
    drawCalls = std::max(drawCalls, stats.drawCalls);
    triangles = std::max(triangles, stats.triangles);
    frameMs.push_back(timing.frameMs);
    logicMs.push_back(timing.LogicMs());
}

// Takes a copy, so that sorting leaves the recorded times in the order they were played.
Json FrameRecord::Spread(std::vector<float> values) {
    if (values.empty())
        return Json::object();
    std::sort(values.begin(), values.end());
    return {{"median", Percentile(values, 0.5f)}, {"p99", Percentile(values, 0.99f)}, {"max", values.back()}};
}

void FrameRecord::WriteTo(Json& json) const {
    json["drawCalls"] = drawCalls;
    json["triangles"] = triangles;
    json["frameMs"] = Spread(frameMs);
    // Has to follow the assignment above, which replaces the whole object; without frames the
    // object stays empty.
    if (!frameMs.empty())
        json["frameMs"]["maxOutsideLoads"] = steadyMaxMs;
    json["logicMs"] = Spread(logicMs);
}

Json Report::ToJson() const {
    Json json;
    json["levels"] = Json::array();
    for (const LevelRecord& level : levels) {
        Json entry{{"id", level.id}, {"stars", level.stars}, {"coins", level.coins}, {"frames", level.frames.Frames()}};
        level.frames.WriteTo(entry);
        json["levels"].push_back(std::move(entry));
    }
    room.WriteTo(json["room"]);
    json["errors"] = errors;
    json["peakMemoryMb"] = peakMemoryMb;
    return json;
}

bool Report::Write(const Path& file) const {
    if (WriteFileSafely(file, ToJson().dump(1) + "\n"))
        return true;
    std::fprintf(stderr, "velmora-playtest: cannot write the report %s\n", file.c_str());
    return false;
}

float PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts `ru_maxrss` in kilobytes, so one division gives megabytes.
    return static_cast<float>(usage.ru_maxrss) / kilobytesPerMegabyte;
}

} // namespace velmora::playtest
