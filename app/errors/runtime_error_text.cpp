/*
 * Holds the fixed error messages and builds the texts shown for fatal errors. Numbered codes are
 * looked up in a table, while the memory and missing-function messages are formatted from their
 * arguments. BuildErrorBoxText then wraps either kind in the box layout.
 */
#include "app/errors/runtime_error_text.h"

#include <array>
#include <cstdio>

namespace quorvane {

// A const object at namespace scope is local to its file by default; the extern declarations in
// the header are what make these texts visible elsewhere.
const char kErrorBoxTitle[] = "错误";

const char kTemplateUnreadableMessage[] = "载入窗口模板数据段出错!";
const char kStartWindowFailedMessage[] = "载入启动窗口失败";
const char kEventWindowUnknownMessage[] = "未找到引发事件的窗口";
const char kEventComponentUnknownMessage[] = "未找到引发事件的窗口组件";
const char kEventComponentInvalidMessage[] = "引发事件的窗口组件无效";
const char kPropertyWindowNotLoadedMessage[] = "未载入欲访问窗口组件所在的窗口";
const char kWindowNotYetLoadedMessage[] = "指定窗口尚未载入";
const char kComponentMissingMessage[] = "指定窗口或窗口组件不存在或尚未载入";
const char kNotNumericMessage[] = "欲转换数据类型不是数值";

namespace {

// The position is the code minus one, so entries must keep their order: code 6, reported by
// CallAddressChecked, reads index 5, the stack error.
constexpr std::array<const char*, 11> kNumberedMessages = {
    "数组成员引用下标超出定义范围",
    "未得到所需要的数值型数据",
    "引用数组成员时维数不为1且不等于该数组目前所具有的维数",
    "数组成员引用下标必须大于等于1",
    "数据或数组类型不匹配",
    "调用DLL命令后发现堆栈错误",
    "子语句参数未返回数据或者返回了非系统基本类型或数组型数据",
    "被比较数据只能使用等于或不等于命令比较",
    "“多项选择”命令的索引值参数小于零或超出了所提供参数表范围",
    "“重定义数组”命令的数组维定义参数值必须大于零或单维时大于等于零",
    "所提供参数的数据类型不符合要求",
};

}  // namespace

const char* RuntimeErrorMessage(int32_t code) {
  // Codes such as 0 or 12 give nullptr, which BuildErrorBoxText accepts by leaving out the message
  // line.
  if (code < 1 || code > static_cast<int32_t>(kNumberedMessages.size())) return nullptr;
  return kNumberedMessages[static_cast<size_t>(code - 1)];
}

std::string BuildErrorBoxText(const char* message, int32_t code) {
  std::string text = "运行时出错!\r\n\r\n";
  if (code != 0) {
    text += "错误代码：";
    text += std::to_string(code);
    text += "\r\n\r\n";
  }
  if (message != nullptr && message[0] != '\0') {
    text += "错误信息：";
    text += message;
    text += "\r\n";
  }
  return text;
}

std::string FormatMemoryFailureMessage(uint64_t byte_count) {
  // The count is printed in full even above 2^31, where a 32-bit %d would go negative.
  char buffer[100];
  // A 64-bit count has at most 20 digits, so the whole text fits the buffer.
  std::snprintf(buffer, sizeof(buffer), "分配 %llu 字节内存失败!",
                static_cast<unsigned long long>(byte_count));
  return buffer;
}

std::string FormatFunctionNotFoundMessage(const char* library_name, const char* function_name) {
  // Names can be of any length, so the text is joined rather than printed into a fixed buffer.
  const std::string function = function_name != nullptr ? function_name : "";
  // An entry without a library name was searched for in the default libraries, so there is no
  // single library to name.
  if (library_name == nullptr || library_name[0] == '\0') {
    return "无法找到指定DLL库文件中的输出命令“" + function + "”";
  }
  return std::string("无法找到指定DLL库文件“") + library_name + "”中的输出命令“" + function + "”";
}

}  // namespace quorvane
