#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "engine/tasks/Completion.h"

namespace Kelvo {

/// The question before a mission's content is downloaded ahead: this mission's part, or the whole batch.
// TODO(start): the mission pre-download publishes it once missions have remote content; until then nothing does.
class AssetsPredownloadEvent : public Engine::Object {
public:
    enum class CloseAction : int32_t { Download = 0, DownloadAll = 1, Close = 2 };

    static void Describe(Engine::Type<AssetsPredownloadEvent>& type) { type.Name("Kelvo::AssetsPredownloadEvent"); }
    AssetsPredownloadEvent(int64_t size, int64_t batchSize, std::string dialogTextId)
        : m_Size(size), m_BatchSize(batchSize), m_DialogTextId(std::move(dialogTextId)) {}

    int64_t size() const { return m_Size; }
    int64_t batchSize() const { return m_BatchSize; }
    const std::string& dialogTextId() const { return m_DialogTextId; }
    const Engine::Completion<CloseAction>& answer() const { return m_Answer; }
    void Download() { m_Answer.TryComplete(CloseAction::Download); }
    void DownloadBatch() { m_Answer.TryComplete(CloseAction::DownloadAll); }
    void Cancel() { m_Answer.TryComplete(CloseAction::Close); }

private:
    int64_t m_Size;
    int64_t m_BatchSize;
    std::string m_DialogTextId;
    Engine::Completion<CloseAction> m_Answer;
};

}  // namespace Kelvo
