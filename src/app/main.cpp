/*
 * Declares the command line and starts what it asks for. The options are bound to fields of two
 * plain structs, which parsing fills and checks, and `run` then hands one of them to the game or
 * to the authoring command. Errors travel as exceptions up to `runProgram`, which turns them into
 * exit codes.
 */
#include "app/command_line.h"
#include "app/commands.h"

namespace {

// The app keeps references to the fields of `options`, which must live until parsing is done.
void addPlayOptions(CLI::App& app, quellor::PlayOptions& options) {
    app.add_option("--scene", options.scene, "The scene to start in: a resource path or a .yaml file")
        ->type_name("PATH")
        ->check(quellor::RESOURCE_OR_YAML_FILE)
        ->capture_default_str();
    // This and --size have no check here; `runGame` checks them itself.
    app.add_option("--save-dir", options.saveFolder, "Where progress is saved, in place of the user's data folder")
        ->type_name("DIR");
    app.add_option("--device", options.deviceFile, "A file that overrides answers of content/device.yaml")
        ->type_name("FILE")
        ->check(quellor::READABLE_FILE);
    app.add_option("--size", options.size, "The window's width and height, as 540x960")->type_name("WxH");
}

CLI::App* addAuthorCommand(CLI::App& app, quellor::AuthorOptions& options) {
    CLI::App* command = app.add_subcommand("author", "Run an authoring action on a template and write the result");
    command->add_option("TEMPLATE", options.job.templatePath, "A resource path or a .yaml file")
        ->required()
        ->check(quellor::RESOURCE_OR_YAML_FILE);
    command->add_option("OBJECT", options.job.objectPath, "A path from the template's root, which is .")->required();
    command->add_option("ACTION", options.job.action, "As generate, or Type.generate")->required();
    // Each --set takes one value, so the words after it still count as TEMPLATE, OBJECT and
    // ACTION.
    command->add_option("--set", options.job.assignments, "Set a field of the action's component first")
        ->type_name("FIELD=VALUE")
        ->allow_extra_args(false);
    command->add_option("--out", options.outFile, "The YAML file to write")
        ->type_name("FILE")
        ->required()
        ->check(quellor::WRITABLE_FILE);
    // The app owns the command, so the pointer is good only as long as the app lives.
    return command;
}

int run(int argc, char** argv) {
    quellor::PlayOptions playOptions;
    quellor::AuthorOptions authorOptions;
    CLI::App app("Quellor: drag the guide points until the character strikes the pose.", "quellor");
    app.set_version_flag("--version", "Quellor " QUELLOR_VERSION);
    addPlayOptions(app, playOptions);
    const CLI::App* authorCommand = addAuthorCommand(app, authorOptions);
    if (!quellor::parseCommandLine(app, argc, argv)) return EXIT_SUCCESS;
    // The subcommand is optional: without the word "author" the game starts.
    authorCommand->parsed() ? quellor::runAuthor(authorOptions) : quellor::runGame(playOptions);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return quellor::runProgram("quellor", run, argc, argv);
}
