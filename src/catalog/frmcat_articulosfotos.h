#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

// "Imagenes/Fotografias de la presentacion": the shown photos of one presentation (its key in the
// Tag), one at a time; adds and withdraws them (right "X07") and saves the shown one to a file. The
// opener stays enabled.
class frmCat_ArticulosFotos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ArticulosFotos(const shell::ArgumentosVentana& argumentos = {});

    // The file dialogs; tests put their own. They answer nothing when cancelled.
    using DialogoAbrir = std::function<std::optional<QString>(const QString& titulo, const QString& filtro)>;
    using DialogoGuardar = std::function<std::optional<QString>(const QString& titulo, const QString& filtro, const QString& nombre)>;
    static void FijarDialogos(DialogoAbrir abrir, DialogoGuardar guardar);

    void Leer();
    void Nuevo();
    void Eliminar();
    void Anterior();
    void Siguiente();
    void GuardarImagen();
    int cuantas() const { return int(imagenes_.size()); }
    int actual() const { return actual_; }
    qint64 idTablaActual() const { return actual_ >= 0 ? imagenes_[size_t(actual_)].idTabla : 0; }

protected:
    void alReactivar() override { Leer(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    struct Imagen {
        qint64 idTabla = 0;
        QByteArray datos;
    };
    void mostrar();
    qint64 idPresentacion() const;

    QLabel* Presentacion_;
    QLabel* Image1_;
    QPushButton* cNuevo_;
    QPushButton* cEliminar_;
    QPushButton* cAnterior_;
    QPushButton* cSiguiente_;
    std::vector<Imagen> imagenes_;
    int actual_ = -1;
};
