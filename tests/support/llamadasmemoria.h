#pragma once
// The database of a logic test: every statement an action sends is recorded, and each is answered with
// rows built in memory, so the test starts no server. Answers are found by the function a procedure
// call runs ("xopgetpedidos_b") or, for a plain statement, by its text.
#include "db/recordset.h"
#include "db/statement.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <initializer_list>
#include <memory>
#include <vector>

namespace testsupport {

// A result of text columns: filas({"Error", "Serie"}, {{"", "A"}}); std::nullopt is Null.
inline db::RecordSet filas(std::initializer_list<QString> columnas, std::vector<std::vector<db::ValorMemoria>> valores = {})
{
    std::vector<db::ColumnaMemoria> c;
    for (const QString& n : columnas) c.push_back({n, db::tipo::texto});
    return db::RecordSet::enMemoria(c, valores);
}

// A result whose columns carry their server types.
inline db::RecordSet filas(std::vector<db::ColumnaMemoria> columnas, std::vector<std::vector<db::ValorMemoria>> valores = {})
{
    return db::RecordSet::enMemoria(columnas, valores);
}

// A write's accepted answer (Error = "") and its refusal.
inline db::RecordSet aceptado() { return filas({QStringLiteral("Error")}, {{QStringLiteral("")}}); }
inline db::RecordSet rechazado(const QString& texto) { return filas({QStringLiteral("Error")}, {{texto}}); }

class LlamadasMemoria : public shell::Llamadas {
public:
    // Every later call of `funcion` answers `rs` (after the answers queued for it once).
    void responder(const QString& funcion, const db::RecordSet& rs) { fijas_.insert(funcion.toLower(), rs); }
    // The next call of `funcion` answers `rs`; several queue in order.
    void responderUnaVez(const QString& funcion, const db::RecordSet& rs) { cola_[funcion.toLower()].push_back(rs); }
    // The calls of `funcion` fail with `mensaje`, shown as a failed statement is shown.
    void fallar(const QString& funcion, const QString& mensaje) { fallos_.insert(funcion.toLower(), mensaje); }
    // A group cannot be opened (the server is gone): the one message, then nothing.
    void sinGrupos(const QString& mensaje) { sinGrupos_ = mensaje; }

    // What was sent, in order; each statement as built.
    const std::vector<db::Statement>& enviadas() const { return estado_->enviadas; }
    // The functions run, in order ("xopsetpedidos_a", or the text of a plain statement).
    QStringList llamadas() const
    {
        QStringList out;
        for (const db::Statement& s : estado_->enviadas) out << clave(s);
        return out;
    }
    // The last statement sent to `funcion`; nullptr when none was.
    const db::Statement* ultima(const QString& funcion) const
    {
        for (auto it = estado_->enviadas.rbegin(); it != estado_->enviadas.rend(); ++it)
            if (clave(*it).toLower() == funcion.toLower()) return &*it;
        return nullptr;
    }
    // The value a statement carried for a parameter, as text ("" when it has none).
    static QString parametro(const db::Statement& s, const QString& nombre)
    {
        for (const auto& p : s.params())
            if (p.name.compare(nombre, Qt::CaseInsensitive) == 0) return p.value.isNull() ? QString() : QString::fromUtf8(p.value.wire());
        return QString();
    }
    static bool tieneParametro(const db::Statement& s, const QString& nombre)
    {
        for (const auto& p : s.params())
            if (p.name.compare(nombre, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    int gruposAbiertos() const { return estado_->grupos; }
    void olvidar() { estado_->enviadas.clear(); }

    std::unique_ptr<shell::Llamadas> grupo() override
    {
        if (!sinGrupos_.isEmpty()) {
            Funciones::MostrarError(sinGrupos_);
            return nullptr;
        }
        ++estado_->grupos;
        return std::make_unique<Vista>(this);
    }

protected:
    bool leer(const db::Statement& s, db::RecordSet& rs) override
    {
        estado_->enviadas.push_back(s);
        // Answers are kept under lower case, a plain statement's text too.
        const QString k = clave(s).toLower();
        if (fallos_.contains(k)) {
            Funciones::MostrarError(fallos_.value(k));
            return false;
        }
        auto c = cola_.find(k);
        if (c != cola_.end() && !c->second.empty()) {
            rs = c->second.front();
            c->second.pop_front();
        } else if (fijas_.contains(k)) {
            rs = fijas_.value(k);
        } else {
            rs = db::RecordSet::enMemoria({});
        }
        rs.moveFirst();
        return true;
    }

private:
    // A group shares the answers and the record of what was sent.
    class Vista : public shell::Llamadas {
    public:
        explicit Vista(LlamadasMemoria* base) : base_(base) {}
        std::unique_ptr<shell::Llamadas> grupo() override { return base_->grupo(); }

    protected:
        bool leer(const db::Statement& s, db::RecordSet& rs) override { return base_->leerDe(s, rs); }

    private:
        LlamadasMemoria* base_;
    };
    bool leerDe(const db::Statement& s, db::RecordSet& rs) { return leer(s, rs); }

    static QString clave(const db::Statement& s)
    {
        return s.isProcedure() ? s.functionName().toLower() : QString::fromUtf8(s.sqlText());
    }

    struct Estado {
        std::vector<db::Statement> enviadas;
        int grupos = 0;
    };
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    QHash<QString, db::RecordSet> fijas_;
    std::map<QString, std::deque<db::RecordSet>> cola_;
    QHash<QString, QString> fallos_;
    QString sinGrupos_;
};

}  // namespace testsupport
