#include "shop/lantern/LanterData.h"

#include "engine/Runtime.h"

namespace shop {

LanterData& LanterData::instance() { return engine::Runtime::Current().Service<LanterData>(); }

void LanterData::AddData(vocabulary::LanterEvent, bool, bool, engine::Color,
                         std::shared_ptr<std::vector<std::string>>) {}

}  // namespace shop
