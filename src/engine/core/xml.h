#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A document to be read by XPath. It is empty unless it was made from well-formed text.
class XmlDocument {
public:
    // The content of each of an element's children, as markup: entities stay escaped.
    using Children = std::vector<std::string>;

    XmlDocument() = default;
    explicit XmlDocument(std::string_view text);

    // In document order. A path that makes no sense selects nothing.
    std::vector<Children> select(const std::string& xpath) const;

private:
    struct Tree;
    std::shared_ptr<const Tree> tree_;
};

}  // namespace tt
