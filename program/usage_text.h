// The usage text of HelpWindow's 使用说明: four lines joined by CR LF, no break
// after the last. Built with -fexec-charset=GBK it is 469 bytes of GBK.
#pragma once

namespace quorvane {

inline constexpr char kUsageText[] =
    "1、点击刷新可以显示所有球员；输入球员姓或名或编号或其中的几个字母点击查找即可搜索球员；\r\n"
    "2、球员克隆：选择要克隆的模板，点击复制球员数据，再选择要克隆的球员，粘贴球员数据即可。"
    "（注意：球员姓名、所在球队以及过完比赛数据没有复制！也不保证不会出现克隆人等一系列问题，不过目前没发现有什么问题。）\r\n"
    "3、MP转换：选择要转换的球员，点击扮演该角色即可。需注意的是进入NBA前不保证没问题，还有就是请选择现役球员，否则可能跳出游戏。\r\n"
    "4、如果有什么问题希望能及时联系我，感谢你的支持！";

}  // namespace quorvane
