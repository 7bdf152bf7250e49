// Control elements: the specifications, measurements and audit trails that stand beside streams and units.
#pragma once

#include <array>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "common/attributes.h"

namespace moxten {

class DrawItem;

// A corner of a unit outline or of a control line. Its attributes are those of the edge that ends at it;
// colour 0 makes that edge a move.
struct Vertex {
    StoredPoint position;
    LineAttributes line;

    // A specification keeps its constants among its vertices: three values in x, y and the width.
    bool is_data_record() const { return line.layer < 0; }
};

using PolygonVertex = Vertex;
using ControlLineVertex = Vertex;

enum class ControlKind { SPECIFIED = 2, FREE = 3, BOTH = 4 };

enum class SpecKind {
    BEING_BUILT = -1,
    SET_ZERO,
    SET,
    EQUATE,
    SPLIT,
    RATIO,
    PRODUCT,
    LINEAR,
    SPLINEAR,
    TABLE,
    SPLITS,
    SPLITI,
    SPLITV,
    LIMITLT,
    LIMITGT,
    LIQ,
    MIX,
    VAP,
    DEFAULT,
    STOICH,
    OPTIMIZE,
    VARY,
    SPEC_DELETED,  // kept only for its audit trail
};

struct SpecNode {
    Label label;
    float value = 0.0F;
    std::vector<ControlLineVertex> vertices;
    std::string name;  // of the variable
    SpecKind spec_kind = SpecKind::BEING_BUILT;

    bool being_built() const { return spec_kind == SpecKind::BEING_BUILT; }
};

enum class Completion { BEING_BUILT = -1, COMPLETE = 22 };

struct MeasurementNode {
    Label label;
    float measured = 0.0F;
    float weighting = 1.0F;
    std::vector<ControlLineVertex> vertices;
    std::string name;  // of the variable
    int colour = 0;
    int layer = 0;
    Completion completion = Completion::BEING_BUILT;

    bool being_built() const { return completion == Completion::BEING_BUILT; }
};

// One line of an audit trail, by its number in the AuditLineStore.
struct AuditLineNode {
    int record = 0;
};

// Seven values that a file may give an element; they are written back unchanged.
using ControlGRecord = std::array<float, 7>;

struct ControlElement {
    Label label;
    std::string name;
    int colour = 0;
    int layer = 0;
    ControlKind control_kind = ControlKind::SPECIFIED;
    std::list<SpecNode> specifications;  // the first gives the element its kind; a file may hold none
    std::list<MeasurementNode> measurements;
    std::vector<AuditLineNode> audit_lines;
    std::optional<ControlGRecord> optimisation;
    DrawItem* owner = nullptr;  // the stream or unit that it stands on; null again once that is deleted

    // BEING_BUILT when there is no specification yet.
    SpecKind spec_kind() const {
        return specifications.empty() ? SpecKind::BEING_BUILT : specifications.front().spec_kind;
    }

    // The first specification of an element that is free and specified at once has no bubble of its own.
    bool has_shared_bubble() const { return control_kind == ControlKind::BOTH && !specifications.empty(); }
    bool shares_bubble(const SpecNode& specification) const {
        return has_shared_bubble() && &specification == &specifications.front();
    }
    bool next_shares_bubble() const { return control_kind == ControlKind::BOTH && specifications.empty(); }
};

}  // namespace moxten
