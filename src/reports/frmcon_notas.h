#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QPlainTextEdit;

// The instructions of one order: its Tag is the order's key ("SERIE-NUMERO"), its title the opener's
// (valores "Titulo"). Every activation reads them anew (text not yet saved is replaced); closing, by
// Esc or any other way, saves what the box holds. It disables and enables no other window.
class frmCon_Notas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_Notas(const shell::ArgumentosVentana& argumentos = {});
    void Cargar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Titulo_ = nullptr;
    QPlainTextEdit* Instrucciones_ = nullptr;
    bool guardada_ = false;
};
