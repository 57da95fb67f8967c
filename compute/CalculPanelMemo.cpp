#include "compute/CalculPanelMemo.h"

#include <bit>

namespace
{

std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 31;
    x *= 0x9E3779B97F4A7C15ULL;
    return x ^ (x >> 29);
}

} // namespace

TPanelMemo::TPanelMemo(std::size_t capacity)
    : m_capacity(capacity)
{
}

void TPanelMemo::Clear()
{
    m_panels.clear();
    m_chunks.clear();
    m_used = 0;
    m_chunkUsed = kChunk;
}

std::size_t TPanelMemo::THash::operator()(const TKey& k) const
{
    return static_cast<std::size_t>(
        Mix(k.from ^ Mix(k.width ^ Mix(k.key + static_cast<std::uint64_t>(k.points)))));
}

double* TPanelMemo::Panel(double from, double width, int points, double key, std::size_t size, bool& known)
{
    const TKey k{Bits(from), Bits(width), Bits(key), points};
    if (const auto found = m_panels.find(k); found != m_panels.end())
    {
        known = true;
        return found->second;
    }
    known = false;
    if (m_used + size > m_capacity || size > kChunk)
        return nullptr;
    if (m_chunkUsed + size > kChunk)
    {
        m_chunks.push_back(std::make_unique<double[]>(kChunk));
        m_chunkUsed = 0;
    }
    double* values = m_chunks.back().get() + m_chunkUsed;
    m_chunkUsed += size;
    m_used += size;
    m_panels.emplace(k, values);
    return values;
}
