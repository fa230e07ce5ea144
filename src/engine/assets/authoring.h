#pragma once

#include <string>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

/// One press of an authoring action's button.
struct AuthoringJob {
    std::string templatePath;
    std::string objectPath;  ///< From the template's root, which is ".".
    std::string action;      ///< "generate", or "Type.generate" where several components have it.
    /// "field=YAML" for the action's component, or "Type.field=YAML" for another on its object.
    std::vector<std::string> assignments;
};

/// Runs the action on a copy of the template, in a run that is in edit mode, and answers the result as a template.
/// Throws on an unknown name, a faulty value, and an action that throws, logs an error or never ends.
/// It takes over the log meanwhile, printing the other messages, and leaves it to the console.
Node author(const AuthoringJob& job);

}  // namespace engine
