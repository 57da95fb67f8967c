#pragma once
// Values the solver computes at the nodes of an integration panel, kept per panel. A design or a rut
// prediction runs the solver hundreds of times on the same layers with other loads or depths, and most of
// its panels come back exactly (the panels follow the layers and the loads' scales, shared by many runs);
// a run that meets a panel again takes its values back instead of computing them again, and gets the same
// numbers to the last bit, since they are the same function of the same arguments.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TPanelMemo
{
public:
    // At most `capacity` doubles are kept; past it the values are computed every time.
    explicit TPanelMemo(std::size_t capacity);

    // Forgets every panel.
    void Clear();

    // The values of the panel [from, from + width] with a rule of `points` nodes, for the scale `key`
    // (whatever else the values depend on, for instance a load's radius), `size` doubles in all: `known`
    // says whether they were kept before. A new panel gets room for its values, to be filled by the caller,
    // unless the memo is full: then nullptr.
    double* Panel(double from, double width, int points, double key, std::size_t size, bool& known);

private:
    struct TKey
    {
        std::uint64_t from = 0;
        std::uint64_t width = 0;
        std::uint64_t key = 0;
        int points = 0;
        bool operator==(const TKey&) const = default;
    };
    struct THash
    {
        std::size_t operator()(const TKey& k) const;
    };

    static constexpr std::size_t kChunk = std::size_t{1} << 16;

    std::size_t m_capacity;
    std::size_t m_used = 0;
    std::unordered_map<TKey, double*, THash> m_panels;
    // Chunks that never move, so that the values handed out stay where they are.
    std::vector<std::unique_ptr<double[]>> m_chunks;
    std::size_t m_chunkUsed = kChunk;
};
