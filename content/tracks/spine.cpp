#include "content/tracks/spine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Lanes that span less than this say little about the bank, and the stretches around them decide it.
constexpr float kTrustedSpan = 7;

/// A smooth curve through `points`, at a fractional index.
Vec3 sample(std::span<const Vec3> points, float index) {
    const int last = static_cast<int>(points.size()) - 1;
    const int i = std::clamp(static_cast<int>(index), 0, last - 1);
    const float u = index - static_cast<float>(i);
    const Vec3 from = points[i], to = points[i + 1];
    const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
    const Vec3 arriving = i + 1 < last ? (points[i + 2] - from) / 2.0f : to - from;
    return from + u * (leaving + u * (3.0f * (to - from) - 2.0f * leaving - arriving +
                                      u * (2.0f * (from - to) + leaving + arriving)));
}

std::vector<Station> evenStations(const game::MapPath& map) {
    std::vector<Vec3> centres(map.roads[0].data.size());
    std::vector<float> distances(centres.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        for (const game::road_data& lane : map.roads) centres[i] += lane.data[i] / float{game::kLaneCount};
        if (i > 0) distances[i] = distances[i - 1] + glm::distance(centres[i - 1], centres[i]);
    }

    const int steps = static_cast<int>(std::round(distances.back() / kSpineStep));
    std::vector<Station> stations(steps + 1);
    std::vector<Vec3> line;
    std::size_t i = 0;
    for (int step = 0; step <= steps; ++step) {
        Station& station = stations[step];
        station.distance = distances.back() * static_cast<float>(step) / static_cast<float>(steps);
        while (i + 2 < distances.size() && distances[i + 1] < station.distance) ++i;
        station.index =
            static_cast<float>(i) + (station.distance - distances[i]) / (distances[i + 1] - distances[i]);
        line.push_back(sample(centres, station.index));
    }

    // The frame turns with a calmer line than the centre itself, or sections would cross in a sharp bend.
    const std::vector<Vec3> calm = blur(line, 1.5f);
    for (int step = 0; step <= steps; ++step) {
        stations[step].centre = line[step];
        stations[step].forward =
            glm::normalize(calm[std::min(step + 1, steps)] - calm[std::max(step - 1, 0)]);
    }
    return stations;
}

/// Where a lane passes through a station's plane. Lanes may be staggered, so it need not be at the same
/// index.
Vec3 crossing(std::span<const Vec3> lane, const Station& station) {
    constexpr float kLargestStagger = 4;  // Points.
    float index = station.index;
    for (int round = 0; round < 6; ++round) {
        const float pace = glm::distance(sample(lane, index + 0.5f), sample(lane, index - 0.5f));
        index -= glm::dot(sample(lane, index) - station.centre, station.forward) / std::max(pace, 1.0f);
        index = std::clamp(index, std::max(0.0f, station.index - kLargestStagger),
                           std::min(static_cast<float>(lane.size() - 1), station.index + kLargestStagger));
    }
    return sample(lane, index);
}

}  // namespace

std::vector<Station> traceSpine(const game::MapPath& map) {
    std::vector<Station> stations = evenStations(map);

    // Carry a frame along without twisting it, and measure the lanes' roll against that.
    std::vector<std::array<Vec3, game::kLaneCount>> crossings;
    std::vector<float> rolls, trust;
    Vec3 right = engine::kRight;
    float roll = 0;
    for (Station& station : stations) {
        station.right = right = glm::normalize(right - engine::project(right, station.forward));
        station.up = glm::cross(station.forward, right);
        auto& points = crossings.emplace_back();
        for (int lane = 0; lane < game::kLaneCount; ++lane)
            points[lane] = crossing(map.roads[lane].data, station);

        // The two lanes that lie farthest apart give the line across the road, whatever their order.
        Vec2 across{0};
        for (const Vec3& a : points) {
            for (const Vec3& b : points) {
                const Vec2 span = station.place(a) - station.place(b);
                if (glm::length(span) > glm::length(across)) across = span;
            }
        }
        const float confidence = std::min(1.0f, glm::length(across) / kTrustedSpan);
        const float measured =
            roll + std::remainder(std::atan2(across.y, across.x) - roll, std::numbers::pi_v<float>);
        roll = std::lerp(roll, measured, confidence * confidence);
        rolls.push_back(roll);
        trust.push_back(0.01f + confidence * confidence);
    }

    rolls = blur(rolls, 1.5f, trust);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        Station& station = stations[i];
        station.right = station.right * std::cos(rolls[i]) + station.up * std::sin(rolls[i]);
        station.up = glm::cross(station.forward, station.right);
        for (int lane = 0; lane < game::kLaneCount; ++lane)
            station.lanes[lane] = station.place(crossings[i][lane]);
    }
    return stations;
}

}  // namespace content
