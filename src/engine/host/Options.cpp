/*
 * Walks the arguments once from left to right and throws at the first that does not fit; of a
 * repeated --save-dir the last one wins.
 */
#include "engine/host/Options.h"

namespace tide {

Options Options::Parse(std::span<const char* const> arguments)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // Only the first equals sign splits: "--save-dir=a=b" names the folder "a=b". Without one,
        // the substr below yields the whole argument.
        const size_t equals = argument.find('=');
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument.substr(0, equals) == "--save-dir") {
            if (equals != argument.npos)
                options.saveFolder = argument.substr(equals + 1);
            else
                options.saveFolder = ++i < arguments.size() ? arguments[i] : "";
            if (options.saveFolder.empty())
                throw Mistake("--save-dir needs a folder");
        } else {
            throw Mistake("unknown option " + argument);
        }
    }
    return options;
}

} // namespace tide
