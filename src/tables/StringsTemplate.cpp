/*
 * Builds the table of interface texts from a list of key, Chinese and English. After all rows are
 * in place, the one with the key "ConnectUs" is looked up and given its texts in six further
 * languages. The other rows keep the defaults in those fields.
 */
#include "tables/StringsTemplate.h"

#include <algorithm>

namespace velmora {
namespace {

/// A text of the rows that have only Chinese and English.
struct Bilingual {
    // Compared exactly, including case. "contactUs" and "ConnectUs" are two rows with the same
    // Chinese text but different English ones, and only the second gets the further languages.
    std::string key;
    std::string text_zh;
    // Line breaks are set for each language on its own: "NotReady" has one in English and none in
    // Chinese, so a change to one text need not be carried over to the other.
    std::string text_en;
};

} // namespace

std::vector<StringsTemplate> StringsTemplate::Rows() {
    // "\n" breaks a line and "\u00A0" is a no-break space.
    // clang-format off
    const Bilingual texts[] = {
        {"ShareLabel", "分享", "Share"},
        {"EmailLabel", "邮件", "E-mail"},
        {"Photo", "照片", "Photo"},
        {"GameAlbum", "相册", "Album"},
        {"Info", "信息", "INFO"},
        {"contactUs", "联系我们", "Contact Us"},
        {"likeUs", "关注我们", "Like Us"},
        {"rateUs", "为我们点赞", "Rate Us"},
        {"AgeHow", "你几岁了？", "How old are you?"},
        {"AgeTell", "请告诉我们你的年纪以便我们为你提供适当的游戏内容。",
         "Please let us know your age so that we can tailor this game appropriately."},
        {"Age", "年龄：", "Age:"},
        {"LoadingLogo", "加载logo", "LoadingLogo"},
        {"LoadingLabel", "加载", "Loading……"},
        {"Skip", "跳过", "SKIP"},
        {"ForParents", "家长指引 >", "For Parents >"},
        {"MoreGame", "更多游戏", "More Games"},
        {"New", "新的", "NEW"},
        {"xieyi", "用户协议 >", "Terms of Use >"},
        {"Privacy_1", "隐私政策 >", "Privacy >"},
        {"GetFreePanel_4", "立即观看广告", "Watch a video ad now!"},
        {"WatchVideo", "观看广告", "Watch a video ad"},
        {"GiveUp", "放弃福利", "LOSE IT"},
        {"CoinGo", "好的", "OK"},
        {"GetStraight", "直接领取", "GET IT"},
        {"DailyBonus_Got", "已领取", "Claimed"},
        {"Congratulation", "恭喜", "Congratulations"},
        {"Tips", "提示", "Tips"},
        {"Yes", "确定", "OK"},
        {"Cancel", "取消", "Cancel"},
        {"Rewards", "观看广告\n额外获得", "Watch a video ad\nExtra rewards"},
        {"DoubleGems", "观看广告\n更多奖励", "Watch a video ad\nMore rewards"},
        {"Ad", "游戏广告", "Ad"},
        {"NewGames", "新游戏", "New Games"},
        {"NewGamesforYou", "新游推荐", "New Games for You"},
        {"Convert", "兑换", "Claim"},
        {"Converted", "已兑换", "Claimed"},
        {"WatchAd", "观看视频广告", "Watch Video Ads"},
        {"StarterDescription", "永久获得此物品", "Permanently Get This Pack"},
        {"StarterPack", "新手礼包", "Starter Pack"},
        {"VIP", "尊贵客人", "VIP"},
        {"AD_New", "广告", "AD"},
        {"LoginStarterPack", "观看广告得永久物品", "Watch video ads to permanently get this pack!"},
        {"Unlock", "即将获得", "NEXT TO CLAIM"},
        {"UnlockGet", "你获得了新的礼物！", "YOU GOT A NEW TOOL!"},
        {"Next", "下一步", "NEXT"},
        {"CoinNotEnoigh", "钞票不足", "NOT ENOUGH CASH"},
        {"AWESOME", "令人惊叹", "AWESOME"},
        {"NICE", "棒", "BRAVO"},
        {"GOODJOB", "干得好", "WELL DONE"},
        {"THANKS", "谢谢", "THANKS"},
        {"NOTBAD", "不算坏", "NOT BAD"},
        {"NOTGREAT", "一般般", "NORMAL"},
        {"LOOKBAD", "看起来很糟", "NOT GOOD"},
        {"SERIOUSLY", "你是认真的吗？", "SERIOUSLY?"},
        {"WELL", "就这样吧", "JUST LET IT BE"},
        {"Giveupget", "放弃奖励", "LOSE IT"},
        {"Get", "直接领取", "GET IT"},
        {"Candy", "点击以装饰", "TAP TO DECORATE"},
        {"Taptostart", "点击开始游戏", "TAP TO START"},
        {"NotReady", "广告加载中，请等待...", "Ads are not ready yet. \nPlease try again in a few seconds."},
        {"NotNetwork", "网络故障，请检查网络。", "Internet connection lost, \nplease check it out and try again."},
        {"", "钞票不足", "NOT ENOUGH CASH"},
        {"GetFree", "观看广告免费获得", "GET IT"},
        {"MISS", "错过本次机会 \n将再也无法获得此物品！",
     "ONCE\u00A0YOU\u00A0MISS\u00A0IT,\nIT MAY\u00A0BE\u00A0GONE\u00A0FOREVER!"},
        {"Bouble", "奖励X5", "Bonus\u00A0x\u00A05"},
        {"CheckPoint", "完成更多关卡获得", "COMPLETE\u00A0MORE\u00A0LEVELS\u00A0TO\u00A0GET\u00A0THIS!"},
        {"ForFree", "免费获得", "GET FREE"},
        {"Coming", "敬请期待", "Coming\u00A0Soon"},
        {"LevelLimit", "服务更多客人以解锁", "SERVE MORE CUSTOMERS TO UNLOCK!"},
        {"VIPCustomer", "VIP客人", "VIP\u00A0Customer"},
        {"Free", "免费获得", "FREE"},
        {"Scraper", "铲刀", "Scraper"},
        {"Spray", "喷枪", "Spray"},
        {"CandyJar", "糖果罐", "Candy Jar"},
        {"Blowkiss", "飞吻", "Blowkiss"},
        {"Shrug", "耸肩", "Shrug"},
        {"HamburgerCake", "汉堡包蛋糕", "Hamburger Cake"},
        {"IcecreamCake", "冰淇淋蛋糕", "Icecream Cake"},
        {"CactusCake", "仙人掌蛋糕", "Cactus Cake"},
        {"Liberty", "自由女神", "Liberty"},
        {"ElegantPrincess", "优雅公主", "Elegant Princess"},
        {"Hippy", "嬉皮士", "Hippy"},
        {"NextLevel", "接待下一客人", "Next customer"},
        {"BuildBack", "返回主页", "Back"},
        {"LevelNotEnough", "服务更多客人以解锁", "SERVE MORE CUSTOMERS TO UNLOCK!"},
        {"MainStart", "开始游戏", "START"},
        {"Options", "选项", "Options"},
        {"ConnectUs", "联系我们", "CONNECT WITH US!"},
        {"Privacy", "隐私政策", "PRIVACY"},
        {"ComingSoon", "敬请期待", "Coming\u00A0Soon..."},
    };
    // clang-format on

    std::vector<StringsTemplate> rows;
    // Filled by position: the empty braces are the base part, and then come key, Chinese and
    // English. This needs the struct to declare those three fields first and in this order; as all
    // are texts, a swap would compile and show the wrong language.
    for (const Bilingual& text : texts)
        rows.push_back({{}, text.key, text.text_zh, text.text_en});
    // Taken only after the last push_back, since a growing vector moves its rows and would leave
    // the reference dangling. The search result is not checked, so the key must stay in the list
    // above.
    StringsTemplate& connect = *std::ranges::find(rows, "ConnectUs", &StringsTemplate::key);
    // These fields are set by name, so unlike the loop above they do not depend on the order in
    // which the struct declares them.
    connect.text_jp = "私達と繋がりましょう！";
    connect.text_kr = "우리와 연결하세요!";
    connect.text_de = "Setze dich mit uns in Verbindung!";
    connect.text_ru = "Свяжитесь с нами!";
    connect.text_es = "¡Síguenos en las redes!";
    // Written in traditional characters, whereas text_zh holds simplified ones, so neither can
    // simply be copied to the other.
    connect.text_cht = "與我們連結！";
    return rows;
}

} // namespace velmora
