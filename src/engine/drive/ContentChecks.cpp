/*
 * Keeps one program-wide list of named checks and runs them in the order they were added,
 * gathering the problems of them all instead of stopping at the first.
 */
#include "engine/drive/ContentChecks.h"

#include <algorithm>

#include "engine/drive/ErrorWatch.h"

namespace Engine {

namespace {

struct Family {
    std::string name;
    ContentChecks::Check check;
};

std::vector<Family>& Families() {
    // Created on the first call, so other files can register during static initialisation, in
    // whatever order they are initialised.
    static std::vector<Family> families;
    return families;
}

}  // namespace

void ContentChecks::Add(std::string family, Check check) {
    auto& families = Families();
    auto same = std::ranges::find(families, family, &Family::name);
    if (same != families.end()) {
        same->check = std::move(check);
        return;
    }
    families.push_back({std::move(family), std::move(check)});
}

std::vector<std::string> ContentChecks::families() {
    std::vector<std::string> names;
    for (const Family& family : Families()) names.push_back(family.name);
    return names;
}

std::vector<std::string> ContentChecks::RunAll() {
    std::vector<std::string> problems;
    for (const Family& family : Families()) {
        ErrorWatch watch;
        std::vector<std::string> found;
        try {
            family.check(found);
        } catch (const std::exception& error) {
            found.push_back(std::string("the check stopped: ") + error.what());
        }
        // Read after the catch, so lines logged before an exception count too, beside what the
        // check had already added.
        for (std::string& line : watch.TakeUnallowed()) found.push_back(std::move(line));
        for (const std::string& problem : found) problems.push_back(family.name + ": " + problem);
    }
    return problems;
}

}  // namespace Engine
