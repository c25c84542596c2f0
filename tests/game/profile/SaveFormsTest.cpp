#include "tests/game/profile/ProfileTest.h"

#include "game/profile/save/SaveXml.h"

#include <charconv>
#include <map>
#include <optional>

namespace skerrow {
namespace {

using namespace testing;
using SaveForms = ProfileTest;

/// Each file in forms/ is a save that the game wrote, as it stood on the day and commit in its name, from the
/// hand-written document with everything in it that its tests kept then. A form is added whenever what the writer
/// writes changes; the writers that wrote an earlier form byte for byte are named beside it.
struct Form {
    std::string_view File;
    /// Elements that this build writes otherwise on purpose, as "path: what becomes of it".
    std::vector<std::string_view> Changed = {};
};

const std::vector<Form> Forms{
    // The document alone; the first writer, 3f9f241d, and 13de3a5 and 0d4bf4d wrote the same.
    {"2026-12-26-6f2913f.brnk"},
    // With a structure's info that must be escaped, and three things that only a newer build writes, which this
    // writer drops; 13de3a5, 0d4bf4d, bf50b35 and e4c9934 wrote the same.
    {"2026-12-29-14068e0.brnk"},
    // The same document, whose newer build's nodes the writer keeps in place from bf4afc3 on. That commit builds only
    // with the next, whose game wrote this.
    {"2026-12-30-1737567.brnk"},
    {"2026-12-30-15333e6.brnk"},
    // With the chests that the sea holds only once and that have been opened, which 8d1cfa1 was the first to write.
    {"2027-01-01-8d1cfa1.brnk"},
    // A new profile's first save. Its wheel has no date, so it is drawn afresh as it is read: the first free spin.
    // The first writer, 3f9f241d, and 6f2913f, 0d4bf4d and its parent wrote the same.
    {"2026-12-26-13de3a5-first.brnk", {"GameSave/SpinToWin/Prize: drawn afresh"}},
    // From here on a new profile starts with its wheel's prizes and its daily quests; this build writes the same.
    {"2026-12-29-14068e0-first.brnk", {"GameSave/SpinToWin/Prize: drawn afresh"}},
};

Files::Path FormsFolder() {
    return SaveSamples::TestsFolder() / "game/profile/forms";
}

std::string PathOf(pugi::xml_node node) {
    std::string path;
    for (; node && node.type() == pugi::node_element; node = node.parent())
        path = std::string(node.name()) + (path.empty() ? "" : "/") + path;
    return path;
}

/// Whether two texts hold one value: the same text, a flag spelt in another case (a new profile's first save writes
/// "true" where later saves write "True"), or the same number ("0" and "0.00").
bool SameValue(std::string_view now, std::string_view then) {
    if (now == then)
        return true;
    const auto flag = [](std::string_view text) -> std::optional<bool> {
        if (text == "true" || text == "True")
            return true;
        if (text == "false" || text == "False")
            return false;
        return std::nullopt;
    };
    if (flag(now) || flag(then))
        return flag(now) == flag(then);
    const auto number = [](std::string_view text) -> std::optional<double> {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                         : std::nullopt;
    };
    return number(now) && number(now) == number(then);
}

/// Whether the element that this build wrote carries the older one: the same own value, and the older one's
/// attributes first, in order, with their values (this build puts what it adds last).
bool Carries(pugi::xml_node now, pugi::xml_node then) {
    if (!SameValue(now.child_value(), then.child_value()))
        return false;
    pugi::xml_attribute attribute = now.first_attribute();
    for (pugi::xml_attribute old = then.first_attribute(); old;
         old = old.next_attribute(), attribute = attribute.next_attribute())
        if (!attribute || std::string_view(attribute.name()) != old.name() ||
            !SameValue(attribute.value(), old.value()))
            return false;
    return true;
}

/// The elements of the older document that no element of the newer one at the same place carries, each as its path
/// and its text.
std::vector<std::string> Lost(const pugi::xml_document& then, const pugi::xml_document& now) {
    std::multimap<std::string, pugi::xml_node> written;
    for (const pugi::xpath_node& found : now.select_nodes("//*"))
        written.emplace(PathOf(found.node()), found.node());
    std::vector<std::string> lost;
    for (const pugi::xpath_node& found : then.select_nodes("//*")) {
        const pugi::xml_node node = found.node();
        auto [first, last] = written.equal_range(PathOf(node));
        const auto match = std::find_if(first, last, [&](const auto& entry) { return Carries(entry.second, node); });
        if (match == last)
            lost.push_back(fmt::format("{}{} \"{}\"", PathOf(node),
                                       Join(node.attributes(), "",
                                            [](pugi::xml_attribute attribute) {
                                                return fmt::format(" {}={}", attribute.name(), attribute.value());
                                            }),
                                       node.child_value()));
        else
            written.erase(match);
    }
    return lost;
}

TEST_F(SaveForms, EveryFormThatTheGameHasWrittenReadsWithNoRecordLost) {
    for (const Form& form : Forms) {
        SCOPED_TRACE(form.File);
        const std::optional<std::string> bytes = Files::Read(FormsFolder() / form.File);
        ASSERT_TRUE(bytes);
        ASSERT_FALSE(Files::WriteAtomically(FileOf("Anne"), *bytes));
        const pugi::xml_document then = SaveDocument::Parse(BrinkoSecurity::DecryptFile(FileOf("Anne")));
        Reload();
        ASSERT_TRUE(PlayerProfile::LoadedProfile);
        ASSERT_EQ(PlayerProfile::SaveProfile(), 0);
        const pugi::xml_document now = SaveDocument::Parse(BrinkoSecurity::DecryptFile(FileOf("Anne")));
        std::vector<std::string> lost = Lost(then, now);
        std::erase_if(lost, [&](const std::string& element) {
            return std::ranges::any_of(form.Changed, [&](std::string_view change) {
                return element.starts_with(change.substr(0, change.find(':')));
            });
        });
        EXPECT_THAT(lost, IsEmpty());
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace skerrow
