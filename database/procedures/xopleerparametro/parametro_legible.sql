-- Whether a user may read a key of parametros: a secret goes only to a user who holds a right of an
-- operation that uses it. The certifiers' accounts (FEL, El Salvador's signer and authority) to those who
-- certify, void or sign documents: invoicing, the counter, re-invoicing, online sales, the invoice query
-- and reprint, signing, notes and their voiding (each of these with an invoice series of his, as the
-- certification itself asks), or El Salvador's purchase documents; the document store's passwords to
-- those who attach documents (X05); the taxpayer look-up account to those who confirm orders, whose list
-- looks NITs up. Any other key is no secret. Keys are compared without regard to case.
CREATE OR REPLACE FUNCTION parametro_legible(p_usuario text, p_parametro text) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN lower(p_parametro) IN ('felusuario1', 'felusuario2', 'felpassword1', 'felpassword2', 'fesvusuario', 'fesvpassword',
                                    'fesvtoken')
            THEN (usuario_tiene_acceso(p_usuario, 'VM3', 'VX05', 'VM4', 'VM15', 'VM21', 'VO3', 'VA7', 'VM8', 'VA8', 'VM5', 'VM14', 'VM18')
                  AND EXISTS (SELECT 1 FROM series_facturas_usuarios s WHERE s.idusuario = p_usuario))
                 OR usuario_tiene_acceso(p_usuario, 'VE01', 'VE02', 'VE03')
        WHEN lower(p_parametro) IN ('claveftpcertis', 'claveftpdocumentos') THEN usuario_tiene_acceso(p_usuario, 'X05')
        WHEN lower(p_parametro) IN ('nitusuario', 'nitclave') THEN usuario_tiene_acceso(p_usuario, 'VM0', 'VM28')
        ELSE true
    END
$$;
