// The program as the player starts it, with its message boxes written to
// standard output instead of shown: the second game the one-game-a-folder
// test starts. It answers no question: one ends it, naming the question.
#include <cstdio>
#include <cstdlib>

#include "app/ui/Program.h"
#include "data/ui/Prompts.h"

namespace {

void print(const char* kind, const QString& title, const QString& text) {
    std::printf("%s: %s: %s\n", kind, title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stdout);
}

class PrintedPrompts final : public quendara::Prompts {
public:
    void inform(QWidget*, const QString& title, const QString& text, Icon, const QString&) override {
        print("box", title, text);
    }
    Answer ask(QWidget*, const QString& title, const QString& text, Buttons, Icon, Answer) override {
        unanswered(title, text);
    }
    std::optional<QString> askText(QWidget*, const QString& title, const QString& label, const QString&) override {
        unanswered(title, label);
    }
    QString chooseFile(QWidget*, const QString& title, const QString&, const QString&) override {
        unanswered(title, {});
    }
    QString chooseFolder(QWidget*, const QString& title, const QString&) override { unanswered(title, {}); }
    bool openUrl(const QUrl&) override { return false; }

private:
    [[noreturn]] static void unanswered(const QString& title, const QString& text) {
        print("unanswered question", title, text);
        std::_Exit(3);
    }
};

}  // namespace

int main(int argc, char** argv) {
    PrintedPrompts prompts;
    return quendara::runProgram(argc, argv, prompts);
}
