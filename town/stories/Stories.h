#pragma once
// The town's four small stories, each told by a picture book and then staged
// with the town's own characters and things.

namespace Tolvo::Map {

enum class Stories { Theater = 0, Bricks = 1, Beach = 2, Animals = 3 };

}  // namespace Tolvo::Map
