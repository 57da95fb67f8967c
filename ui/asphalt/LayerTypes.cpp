#include "ui/asphalt/LayerTypes.h"

#include "casemodel/AsphaltStructureCls.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace
{

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

int TLayerTypes::Add(TLayerType layer)
{
    m_items.push_back(layer);
    return Count() - 1;
}

bool TLayerTypes::ParseCode(std::string_view text)
{
    Clear();
    const std::string_view code = Trimmed(text);
    if (code.size() <= 2)
        return false;
    m_code = std::string(code);
    // Codes stand at the odd positions from the third on: "N_4_3" holds 4 (deepest) and 3.
    for (std::size_t b = 0;; ++b)
    {
        const std::size_t at = 2 * b + 2; // position 2b + 3, 1-based
        if (at >= code.size() || std::isdigit(static_cast<unsigned char>(code[at])) == 0)
        {
            Clear();
            return false;
        }
        Add({static_cast<int>(b) + 1, code[at] - '0'});
        if (code.size() <= at + 1)
            return true;
    }
}

bool TLayerTypes::HasConcreteLayer() const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const TLayerType& layer) { return IsConcreteMaterial(layer.Material()); });
}

bool IsListedMaterial(TSurfaceLayerMaterial material)
{
    using M = TSurfaceLayerMaterial;
    return material == M::CatalogueWearingCourse || material == M::CatalogueLowerLayer ||
           material == M::NewConcrete || IsKnownModuliMaterial(material);
}

bool HasKnownModuli(TSurfaceLayerMaterial material)
{
    return IsKnownModuliMaterial(material) || material == TSurfaceLayerMaterial::ExistingAsphaltSecondOverlay;
}

bool OffersKnownModuliChoice(TSurfaceLayerMaterial material)
{
    return !IsConcreteMaterial(material) && material != TSurfaceLayerMaterial::ExistingAsphalt;
}

TSurfaceLayerMaterial KnownModuliChoice(bool existingLayer, bool wearingCourse, bool knownModuli)
{
    using M = TSurfaceLayerMaterial;
    if (existingLayer)
        return knownModuli ? M::ExistingAsphaltSecondOverlay : M::ExistingAsphalt;
    if (wearingCourse)
        return knownModuli ? M::KnownModuliWearingCourse : M::CatalogueWearingCourse;
    return knownModuli ? M::KnownModuliLowerLayer : M::CatalogueLowerLayer;
}

std::optional<std::filesystem::path> SurfacingFolder(TReinforceKind kind)
{
    switch (kind)
    {
        case TReinforceKind::NewPavement:
            return std::filesystem::path("dimension") / "multilayer";
        case TReinforceKind::OverlayOnConcrete:
        case TReinforceKind::InlayOnConcrete:
            return std::filesystem::path("reinforce") / "existing_concrete";
        case TReinforceKind::OverlayOnAsphalt:
        case TReinforceKind::InlayOnAsphalt:
            return std::filesystem::path("reinforce") / "existing_asphalt";
        case TReinforceKind::InlayWithoutExistingLayer:
            return std::filesystem::path("reinforce") / "no_existing";
        default:
            return std::nullopt;
    }
}

TReinforceKind KindAfterExistingLayerChoice(TReinforceKind kind, TExistingLayerChoice choice)
{
    using K = TReinforceKind;
    switch (choice)
    {
        case TExistingLayerChoice::Asphalt:
            if (kind == K::OverlayOnConcrete)
                return K::OverlayOnAsphalt;
            if (kind == K::InlayOnConcrete || kind == K::InlayWithoutExistingLayer)
                return K::InlayOnAsphalt;
            return kind;
        case TExistingLayerChoice::Concrete:
            if (kind == K::OverlayOnAsphalt)
                return K::OverlayOnConcrete;
            if (kind == K::InlayOnAsphalt || kind == K::InlayWithoutExistingLayer)
                return K::InlayOnConcrete;
            return kind;
        case TExistingLayerChoice::None:
            if (kind == K::InlayOnConcrete || kind == K::InlayOnAsphalt)
                return K::InlayWithoutExistingLayer;
            return kind;
    }
    return kind;
}

bool IsSurfacingPictureOffered(std::string_view fileName, bool concreteModule)
{
    if (concreteModule)
        return true;
    return fileName.find("_1") == std::string_view::npos && fileName.find("_5") == std::string_view::npos;
}

std::vector<std::string> SurfacingPictures(const std::filesystem::path& rowFolder, bool concreteModule)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(rowFolder, error))
    {
        const std::string name = entry.path().filename().string();
        const bool matches = name.size() > 4 && name.front() == 'N' && name.ends_with(".bmp");
        if (matches && IsSurfacingPictureOffered(name, concreteModule))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string SelectedVariantName(std::string_view fileName)
{
    if (fileName.empty())
        return {};
    return "Y" + std::string(fileName.substr(1));
}

bool HoldsSurfacing(const TAsphaltStructureCls& structure)
{
    const int count = structure.SurfaceLayerCount;
    if (count < 1 || count > TAsphaltStructureCls::kMaxSurfaceLayers)
        return false;
    for (int i = 1; i <= count; ++i)
        if (!IsEnteredMaterial(structure.GetLayerMaterial(i)))
            return false;
    return true;
}
