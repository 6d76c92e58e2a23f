/*
 * Draws two charts of income: what recent periods brought in, and what time away would bring. Each
 * init reads BVGameModel, takes the height of the axis from the values, has addChart make the
 * plot, and then adds lines and labels. markAxis and markValue turn chart values into positions
 * through the chart, so its size and range must be set first, as addChart does. The figures are
 * read during init alone, so a chart does not follow later income.
 */
#include "panels/restaurant/IncomeCharts.h"

#include <algorithm>
#include <numeric>

#include "core/UTLanguage.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"
#include "ui/PlotView.h"

using namespace stage;

namespace {

constexpr Color kBarColor{4, 217, 169};
constexpr Color kLineColor{213, 10, 108};
constexpr float kLineWidth = 3.5f;
constexpr float kMarkGap = 7;
constexpr const char* kNowKey = "横坐标_挡墙";

constexpr int kHour = 3600;
constexpr int kOfflineHours = 2;
// Twice kOfflineHours, so the mark for that limit falls in the middle of the axis.
constexpr int kOfflineSpan = 4 * kHour;
constexpr int kOfflineSamples = 10;

PlotView* addChart(Node* view, Size size, Vec2 range) {
    view->setSize(size);
    PlotView* chart = PlotView::create();
    chart->setSize(size);
    chart->setCoordinateAxisColor(color::kWhite);
    chart->setCoordinateAxisLineWidth(3);
    chart->setSlightRange(range);
    view->addChild(chart);
    return chart;
}

void markAxis(PlotView* chart, float x, const std::string& text) {
    ui::addLabel(chart, {.text = text,
                         .size = 18,
                         .box = {chart->getLocalPosWithPoint({x, 0}) - Vec2(0, kMarkGap), Size(280, 30)},
                         .vAlign = VAlign::top,
                         .anchor = anchor::kTop,
                         .bold = true});
}

void markValue(PlotView* chart, Vec2 point, std::int64_t value, float width) {
    ui::addLabel(chart, {.text = std::to_string(value),
                         .type = BVLabel::NUMBER_FONT,
                         .box = {chart->getLocalPosWithPoint(point) + Vec2(0, kMarkGap), Size(width, 24)},
                         .anchor = anchor::kBottom});
}

}  // namespace

bool UIOnlinePlotView::init(Size size) {
    constexpr float kPeriod = BVGameModel::incomeHistoryInterval;
    // The highest bar fills about three quarters of the height (1 / 1.33), which leaves room for
    // the number above it.
    constexpr float kHeadroom = 1.33f;
    const std::deque<std::int64_t> history = BVGameModel::getInstance()->getIncomeHistory();
    // max must not be called on an empty range.
    const std::int64_t highest = history.empty() ? 0 : std::ranges::max(history);
    chart_ = addChart(this, size, {BVGameModel::incomeHistoryCapacity * kPeriod, highest * kHeadroom});

    std::vector<Vec2> points;
    // points.size() is still the index of the entry being added, so entry 0 is centred at half a
    // period and entry 1 at one and a half.
    for (const std::int64_t income : history) points.emplace_back((points.size() + 0.5f) * kPeriod, income);
    chart_->addBarChart(points, kBarColor, kPeriod * 0.8f);
    chart_->addBrokenLine(points, kLineColor, kLineWidth);

    const float columnWidth = size.width / BVGameModel::incomeHistoryCapacity;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Counts back from the newest entry: if the period were 60 seconds, three entries would
        // read -2, -1 and the text for now.
        const int minutesAgo = static_cast<int>((points.size() - 1 - i) * kPeriod / 60);
        markAxis(chart_, points[i].x, i + 1 == points.size() ? tr(kNowKey) : format("-%d%s", minutesAgo, tr("分钟")));
        markValue(chart_, points[i], history[i], columnWidth - 4);
    }
    addAverage(history);
    return true;
}

// The newest entry is still filling up, so it does not count.
void UIOnlinePlotView::addAverage(const std::deque<std::int64_t>& history) {
    // Signed, so an empty history gives -1 and not a huge count; both 0 and -1 skip the sum and
    // the division. A history of 10, 20, 5 gives (10 + 20) / 2 = 15.
    const std::int64_t past = std::ssize(history) - 1;
    const std::int64_t average =
        past > 0 ? std::accumulate(history.begin(), history.end() - 1, std::int64_t{0}) / past : 0;
    const Vec2 corner{size().width - 64, size().height - 1};
    ui::addLabel(chart_, {.text = std::to_string(average),
                          .type = BVLabel::NUMBER_FONT,
                          .box = {corner - Vec2(4, 0), Size(280, 30)},
                          .align = HAlign::right,
                          .anchor = anchor::kBottomRight});
    ui::addLabel(chart_, {.key = "每分钟",
                          .size = 20,
                          .box = {corner, Size(84, 30)},
                          .align = HAlign::left,
                          .anchor = anchor::kBottomLeft,
                          .bold = true});
}

bool UIOfflinePlotView::init(Size size) {
    std::vector<Vec2> points;
    std::int64_t earned = 0;
    for (int sample = 0; sample < kOfflineSamples; ++sample) {
        // Samples lie 1440 seconds apart, from 0 to 12960, so the line ends a tenth short of the
        // axis.
        const int seconds = sample * kOfflineSpan / kOfflineSamples;
        earned = BVGameModel::getInstance()->calcFutureOfflineEarns(seconds);
        points.emplace_back(seconds, earned);
    }

    const float top = earned * 1.2f;
    // earned still holds the last sample, taken at 12960 seconds, but is drawn at 7200. This
    // relies on earnings no longer growing after kOfflineHours.
    const Vec2 limit{kOfflineHours * kHour, earned};
    PlotView* chart = addChart(this, size, {kOfflineSpan, top});
    chart->addBrokenLine(points, kLineColor, kLineWidth);
    chart->addDashLine(limit, {limit.x, 0}, top / 100, 2, color::kWhite);
    markAxis(chart, 0, tr(kNowKey));
    markAxis(chart, limit.x, tr("n小时后", kOfflineHours));
    markValue(chart, limit, earned, 280);
    return true;
}
