/*
 * Keeps idle balls and hit effects in queues, taken from the front and returned at the back. Init
 * fills the queues and deactivates what is in them. When a queue is empty, the Pop methods create
 * another piece, which joins the queue on its return. Balls come back through RecycleBall, effects
 * through a timer that PopEffect starts.
 */
#include "gameplay/effects/WidgetPool.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "gameplay/pieces/NewBall.h"

namespace tavorin {
namespace {

constexpr int kFirstBalls = 50;
constexpr int kFirstBrickEffects = 10;
constexpr int kFirstItemEffects = 5;
constexpr double kEffectLoan = 4;

template <class T>
T& takeFirst(std::deque<Ref<T>>& idle) {
    // Taken before pop_front removes the Ref it comes from. The queue must not be empty, which the
    // callers check.
    T& first = *idle.front();
    idle.pop_front();
    first.setActive(true);
    return first;
}

} // namespace

void HitEffect::Play(Node& parent, Vec2 position) {
    node().setParent(parent);
    // Set after the parent, so that the world position holds under the new one.
    node().setWorldPosition(position);
    for (ParticleSystem* particles : node().getAll<ParticleSystem>())
        particles->play();
}

void WidgetPool::Init() {
    for (int count = 0; count < kFirstBalls; ++count)
        balls.emplace_back(NewBall::Creat());
    for (int count = 0; count < kFirstBrickEffects; ++count)
        brickBreakEffects.emplace_back(CreateEffect(HitEffect::kBrickBreak));
    for (int count = 0; count < kFirstItemEffects; ++count) {
        addBallBreakEffects.emplace_back(CreateEffect(HitEffect::kAddBall));
        addCoinBreakEffects.emplace_back(CreateEffect(HitEffect::kAddCoin));
    }
    InactiveAllObj();
}

void WidgetPool::InactiveAllObj() {
    for (const Ref<NewBall>& ball : balls)
        ball->setActive(false);
    for (const Effects* idle : {&brickBreakEffects, &addBallBreakEffects, &addCoinBreakEffects}) {
        for (const Ref<HitEffect>& effect : *idle)
            effect->setActive(false);
    }
}

NewBall& WidgetPool::PopBall() {
    return balls.empty() ? NewBall::Creat() : takeFirst(balls);
}

void WidgetPool::RecycleBall(NewBall& ball) {
    // A ball listed twice could be handed out to two users at once, so a second return only
    // deactivates it.
    if (std::find(balls.begin(), balls.end(), &ball) == balls.end())
        balls.emplace_back(ball);
    ball.setActive(false);
}

HitEffect& WidgetPool::CreateEffect(const char* name) {
    return instantiate<HitEffect>(std::string(kTemplateFolder) + name, node());
}

HitEffect& WidgetPool::PopEffect(Effects& idle, const char* name) {
    HitEffect& effect = idle.empty() ? CreateEffect(name) : takeFirst(idle);
    // The queue is captured by reference until the loan ends, so it has to be one of the pool's
    // own. With 10 brick effects, an eleventh break within one loan creates another, and the queue
    // later holds 11.
    run(DoWaitFor(kEffectLoan, [&idle, &effect] { idle.emplace_back(effect)->setActive(false); }));
    return effect;
}

} // namespace tavorin
