/*
 * Keeps the shared tape: each recorded number appends one node with its operands' indices and
 * slopes, and derivatives walks back over them from a result. A node's operands stand before it,
 * since a number must exist before it is used, so one backward pass meets each node after those
 * that depend on it.
 */
#include "tools/roadfit/figures/real.h"

#include <algorithm>

namespace roadfit::tape {
namespace {

struct Node {
    int variable = -1;
    int operands[2] = {Real::kConstant, Real::kConstant};
    double slopes[2] = {};
    double influence = 0;  ///< On the result being differentiated; zero between calls.
};

std::vector<Node> nodes;

Real append(double value, const Node& node) {
    nodes.push_back(node);
    return {value, static_cast<int>(nodes.size()) - 1};
}

}  // namespace

Real variable(double value, int index) {
    return append(value, {.variable = index});
}

Real record(double value, Real a, double slopeA, Real b, double slopeB) {
    return append(value, {.operands = {a.node, b.node}, .slopes = {slopeA, slopeB}});
}

std::vector<Derivative> derivatives(Real result) {
    std::vector<Derivative> found;
    if (result.node == Real::kConstant) return found;
    nodes[result.node].influence = 1;
    for (int at = result.node, earliest = at; at >= earliest; --at) {
        Node& node = nodes[at];
        if (node.influence == 0) continue;
        if (node.variable >= 0) found.push_back({node.variable, node.influence});
        for (int side : {0, 1}) {
            if (node.operands[side] == Real::kConstant) continue;
            // For x * x at 3 both operands are x, so its influence grows by 3 twice, to 6.
            nodes[node.operands[side]].influence += node.influence * node.slopes[side];
            earliest = std::min(earliest, node.operands[side]);
        }
        node.influence = 0;
    }
    return found;
}

// Nodes held by older Reals are invalid after this.
void clear() {
    nodes.clear();
}

}  // namespace roadfit::tape
