/*
 * Turns the text of a drawing into simulator input without a screen and plays the generator's user
 * from answers set beforehand. The constructor must write the group files before it reads the
 * drawing; run() then connects, generates and keeps the result, which between() and the section
 * helpers cut up. During run() the generator calls back into this object, and those calls fill the
 * logs and may change the drawing through `satisfy` or the verdict.
 */
#include "support/test_generation.h"

#include <algorithm>

#include "model/constructors.h"
#include "model/deletion.h"
#include "model/network/dormant.h"

namespace moxten {

TestGeneration::TestGeneration(std::string_view drawing_text, const GroupFiles& groups,
                               std::string_view name) {
    for (const auto& [file_name, content] : groups) folder.write("GROUPS/" + file_name, content);
    plant.files = folder.files();
    plant.groups_library = "GROUPS/";
    plant.drawing_name = name;
    plant.read(drawing_text);
}

TestGeneration& TestGeneration::fill_in() {
    satisfy = [](const FreeVariable& variable) { return &specify_first_free(variable, SpecKind::DEFAULT); };
    return *this;
}

const std::string& TestGeneration::run() {
    DrawingGlobals& drawing = plant.drawing;
    const auto disconnected = set_dormant_connections(drawing.elements, drawing.layers.dormant);
    const Flowsheet flowsheet(drawing, plant.files, plant.groups_library, plant.drawing_name);
    result = generate_simulator_input(flowsheet, plant.audit_lines, clock, *this);
    return result.text;
}

std::string TestGeneration::between(std::string_view begin, std::string_view end) const {
    // One check covers both failures: when `begin` is missing, `first` is npos, and a search from
    // npos finds nothing either.
    const std::size_t first = result.text.find(begin);
    const std::size_t last = result.text.find(end, first);
    return last == std::string::npos ? "" : result.text.substr(first, last - first);
}

std::string TestGeneration::section(std::string_view heading, std::string_view end) const {
    return between(heading, end).erase(0, heading.size());
}

std::string TestGeneration::connections() const {
    return section("FLOWSHEET, CONNECT\n", "ENDFLOWSHEET");
}

std::string TestGeneration::specifications() const {
    return section("\nSPECIFICATIONS\n", "ENDSPECIFICATIONS");
}

ElementVerdict TestGeneration::offer_to_delete(DrawItem& element, std::string_view complaint, Flashing) {
    // The name must be taken before the deletion, as the element may not be used after it.
    told.push_back(element.as<ControlElement>().name + std::string(complaint));
    if (verdict == ElementVerdict::DELETED) delete_draw_item(plant.drawing, plant.listener, element);
    return verdict;
}

DrawItem* TestGeneration::satisfy_free_variable(const FreeVariable& variable) {
    // A source without a unit is left out of the list but still goes to `satisfy`, so it can stop
    // a run that answers nothing.
    if (variable.block.unit_class != UnitType::SOURCE || variable.block.unit != nullptr) {
        free.push_back(variable.places.front().name);
    }
    return satisfy ? satisfy(variable) : nullptr;
}

DrawItem& specify_first_free(const FreeVariable& variable, SpecKind kind, double value) {
    auto place =
        std::ranges::find_if(variable.places, [](const SpecPlace& at) { return at.specs.counted.empty(); });
    // When the variable is counted at every place already, the first place gets a further element.
    // `places` must not be empty.
    if (place == variable.places.end()) place = variable.places.begin();

    DrawItem& element = create_control_element(variable.flowsheet.drawing().elements, ControlKind::BOTH,
                                               place->name, {}, 4, 201);
    auto& control = element.as<ControlElement>();
    control.owner = place->entity;
    control.specifications.push_back({{}, stored(value), {}, control.name, kind});
    return element;
}

}  // namespace moxten
