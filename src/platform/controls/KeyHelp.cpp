// The help's lines: key names padded into a column, then what they do.
#include "platform/controls/KeyHelp.h"

namespace mishen {

std::vector<std::string> keyHelp(KeyHelpFor where) {
    std::vector<std::string> lines = {
        "КЛАВИШИ УРОКА",
        "Вверх, Вниз       выбор в меню, наведение",
        "Shift+Вверх/Вниз  точное наведение",
        "Enter             действие, выстрел",
        "Esc               выход из демонстрации",
        "F2                данные задачи (в меню)",
        "F3                масштаб задачи (в демонстрации)",
        "F4                проверь себя (в меню)",
        "Влево, Вправо     в масштабе: Vo по 5 м/с (Shift: 1)",
        "Цифры, Enter      в масштабе: угол ствола",
        "",
        "КЛАВИШИ УЧИТЕЛЯ",
        "Пробел, Pause     пауза и продолжение",
        ".                 шаг на паузе (1/60 с)",
        "-  +              медленнее (до 1/8), быстрее (до 8)",
    };
    if (where == KeyHelpFor::window) {
        lines.push_back("F11, Alt+Enter    во весь экран");
        lines.push_back("F12, PrintScreen  снимок в папку изображений");
    } else {
        lines.push_back("Кнопки \"Во весь экран\" и \"Снимок\" - сбоку");
    }
    lines.push_back("F1                эта справка");
    lines.push_back("");
    // Which version a classroom runs, for whoever looks after it.
    lines.push_back(std::string("Мишень, версия ") + MISHEN_VERSION);
    lines.push_back("Любая клавиша или касание - закрыть");
    return lines;
}

}  // namespace mishen
