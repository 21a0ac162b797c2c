/*
 * Turns a relation into its reverse, and converts relations to and from their command-line and
 * JSON words.
 */
#include "records/family_link.h"

namespace ori9 {

Relation Inverse(Relation relation) {
    switch (relation) {
    case Relation::Child:
        return Relation::Parent;
    case Relation::Parent:
        return Relation::Child;
    case Relation::Spouse:
    case Relation::Sibling:
        break;
    }
    // Spouse and Sibling break out of the switch and come back unchanged.
    return relation;
}

std::string RelationWord(Relation relation) {
    switch (relation) {
    case Relation::Spouse:
        return "spouse";
    case Relation::Child:
        return "child";
    case Relation::Parent:
        return "parent";
    case Relation::Sibling:
        return "sibling";
    }
    return "spouse";
}

std::optional<Relation> ReadRelation(std::string_view word) {
    for (const Relation relation :
         {Relation::Spouse, Relation::Child, Relation::Parent, Relation::Sibling}) {
        // The match is exact and case-sensitive: "Child" or " child" gives nullopt.
        if (word == RelationWord(relation)) {
            return relation;
        }
    }
    return std::nullopt;
}

} // namespace ori9
