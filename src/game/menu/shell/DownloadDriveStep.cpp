#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/events/EventAggregator.h"

// The scenario step that plays the network's side of a foreground download the player waits for, through the bus
// the loader publishes on, so that the question, the cover and the error dialog are seen with all content local:
//   download ask MB           a download of that size asks the player, and may be cancelled while it runs
//   download progress F       the download is at the fraction F
//   download finish           the content is on the device
//   download error KIND       it fails: Unknown, CanNotReachDestination, TimeOut or NotEnoughDiskSpace
//   download answered yes|no  the player let it go on (or retried), or cancelled it
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Tarnwick::Core::AssetDownloadError;
using Tarnwick::Core::AssetDownloadErrorType;
using Tarnwick::Core::AssetDownloadEvent;

struct Played {
    Engine::Ref<Tarnwick::Core::DownloadArgs> args;
    Engine::Ref<AssetDownloadEvent> download;
    Engine::Ref<AssetDownloadError> error;
};

Played& played() {
    static Played state;
    return state;
}

Tarnwick::Core::EventAggregator& Bus() {
    auto bus = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>();
    if (!bus) throw DriveFailure("download: the game has no event bus");
    return *bus;
}

const Engine::Ref<AssetDownloadEvent>& Current() {
    if (!played().download) throw DriveFailure("download: no download was asked for");
    return played().download;
}

void Ask(const std::string& megabytes) {
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->canCancelInProgress = true;
    args->dialogText = "ID_DownloadContent";
    args->additionalText = "Downtown";
    const int64_t size = static_cast<int64_t>(std::stod(megabytes) * 1048576);
    played() = {args, Engine::New<AssetDownloadEvent>(size, args), {}};
    Bus().Publish(played().download);
}

AssetDownloadErrorType KindOf(const std::string& name) {
    for (auto kind : {AssetDownloadErrorType::Unknown, AssetDownloadErrorType::CanNotReachDestination,
                      AssetDownloadErrorType::TimeOut, AssetDownloadErrorType::NotEnoughDiskSpace})
        if (name == Tarnwick::Core::NameOf(kind)) return kind;
    throw DriveFailure("download error: no kind \"" + name + "\"");
}

/// Whether the player's last answer, to the error when there is one, else to the question, was to go on.
void CheckAnswer(bool goOn) {
    const Engine::Completion<bool>& answer =
        played().error ? played().error->waitForInput() : Current()->waitForInput();
    const bool cancelled = played().args && played().args->cancellationToken().IsCancellationRequested();
    if (!answer.IsDone() && !cancelled) throw DriveFailure("download answered: nothing was answered");
    const bool wentOn = answer.IsDone() && answer.task().Result() && !cancelled;
    if (wentOn != goOn)
        throw DriveFailure(std::string("download answered: the player ") + (wentOn ? "went on" : "stopped"));
}

void DownloadStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string what = step.words.empty() ? "" : step.Word(0).text;
    const std::string value = step.words.size() > 1 ? step.Word(1).text : "";
    if (what == "ask" && !value.empty()) return Ask(value);
    if (what == "progress" && !value.empty())
        return Bus().Publish(Engine::New<Tarnwick::Core::AssetDownloadProgressEvent>(
            std::stof(value), Current()->downloadArguments()->cancellationToken()));
    if (what == "finish") return Current()->DownloadFinished();
    if (what == "error" && !value.empty()) {
        played().error = Engine::New<AssetDownloadError>(KindOf(value), true, true);
        return Bus().Publish(played().error);
    }
    if (what == "answered" && (value == "yes" || value == "no")) return CheckAnswer(value == "yes");
    throw DriveFailure("download takes ask MB, progress F, finish, error KIND or answered yes|no");
}

const Engine::DriveStepRegistration g_Step{
    "download",
    "download ask MB | download progress F | download finish | download error KIND | download answered yes|no",
    DownloadStep};

}  // namespace

}  // namespace Kelvo
