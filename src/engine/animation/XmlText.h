#pragma once
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/animation/XmlFault.h"

namespace Engine {

/// Parses an XML content text and hands its root to `read`. A text that is no XML, or an `XmlFault` that `read`
/// throws, is logged as "TAG where:line: message" and gives an empty result, so one bad file costs only itself.
template <class Read>
auto ReadXmlText(std::string_view xml, const std::string& where, std::string_view tag, Read read)
    -> decltype(read(pugi::xml_node())) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        XmlFault::Report(tag, where, xml, parsed.offset, parsed.description());
        return {};
    }
    try {
        return read(document.document_element());
    } catch (const XmlFault& bad) {
        XmlFault::Report(tag, where, xml, bad.offset, bad.what());
        return {};
    }
}

}  // namespace Engine
