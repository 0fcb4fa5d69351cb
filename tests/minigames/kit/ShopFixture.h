#pragma once
// A shop's own scene for its tests: the kit's and the shop's asset folders,
// the baked atlases and sound banks its scene names, the real scene file,
// and the sounds it has played.

#include "tests/minigames/kit/KitFixture.h"

#include <string>
#include <vector>

namespace Tolvo::Tests {

class ShopFixture : public KitFixture {
protected:
    /// `folder` is the shop's folder under assets/, which also holds `sceneFile`.
    ShopFixture(const std::string& folder, const std::string& sceneFile,
                const std::vector<std::string>& atlases, const std::vector<std::string>& banks);
    ~ShopFixture() override;

    /// The shop's scene as it stands in the repository.
    std::string RealScene() const;
    bool Shown(const std::string& path) const { return Find(path) && Find(path)->ActiveInHierarchy(); }
    /// How many sounds whose group starts with the prefix were played.
    int Heard(const std::string& prefix) const;

    std::vector<std::string> heard;

private:
    std::string scenePath;
    int heardListener = 0;
};

}  // namespace Tolvo::Tests
