/*
 * Parses text once with pugixml and answers XPath queries with the markup inside each match's
 * children. Copies of a document share one read-only tree, and a document without a tree selects
 * nothing.
 */
#include "engine/core/xml.h"

#include <pugixml.hpp>

namespace tt {
namespace {

// A stream would cost more to make than most of what is written to it.
struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

std::string innerXml(pugi::xml_node node) {
    TextWriter markup;
    for (const pugi::xml_node child : node) child.print(markup, "", pugi::format_raw);
    return std::move(markup.text);
}

}  // namespace

struct XmlDocument::Tree : pugi::xml_document {};

XmlDocument::XmlDocument(std::string_view text) {
    const auto tree = std::make_shared<Tree>();
    // load_buffer() copies the text, so the caller's need not outlive this. tree_ is set only on
    // success.
    if (tree->load_buffer(text.data(), text.size())) tree_ = tree;
}

std::vector<XmlDocument::Children> XmlDocument::select(const std::string& xpath) const try {
    if (!tree_) return {};
    pugi::xpath_node_set matches = tree_->select_nodes(xpath.c_str());
    matches.sort();

    std::vector<Children> elements;
    for (const pugi::xpath_node& match : matches) {
        Children& children = elements.emplace_back();
        // A child that is plain text has no children of its own and adds an empty string.
        for (const pugi::xml_node child : match.node()) children.push_back(innerXml(child));
    }
    return elements;
} catch (const pugi::xpath_exception&) {
    return {};
}

}  // namespace tt
